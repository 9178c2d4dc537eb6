#include "ads_analytics/Analytics.h"

#include "platform/core/Log.h"

namespace ab {
namespace {
std::shared_ptr<AnalyticsService>& Bound() {
    static std::shared_ptr<AnalyticsService> service;
    return service;
}
}  // namespace

void Analytics::Bind(std::shared_ptr<AnalyticsService> service) {
    Bound() = std::move(service);
}

AnalyticsService* Analytics::Service() {
    return Bound().get();
}

void Analytics::Report(const AnalyticsEvent& event) {
    if (AnalyticsService* s = Service())
        s->Report(event);
    else
        Log::Debug("analytics: no service bound; dropped \"{}\"", event.name());
}

void Analytics::ReportAndFlush(const AnalyticsEvent& event) {
    Report(event);
    Flush();
}

void Analytics::Flush() {
    if (AnalyticsService* s = Service()) s->Flush();
}

}  // namespace ab
