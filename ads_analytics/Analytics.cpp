/*
 * Passes events to the bound service, or queues them while a hold is open. Report and Flush both
 * look at the hold depth, and the outermost Release replays or drops what they left.
 */
#include "ads_analytics/Analytics.h"

#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace ab {
namespace {

std::shared_ptr<AnalyticsService>& Bound() {
    static std::shared_ptr<AnalyticsService> service;
    return service;
}

struct Held {
    int depth = 0;
    std::vector<AnalyticsEvent> events;
    bool flush = false;  // a flush was asked for while held
};
Held& Holding() {
    static Held held;
    return held;
}

void Send(const AnalyticsEvent& event) {
    if (AnalyticsService* s = Analytics::Service())
        s->Report(event);
    else
        Log::Debug("analytics: no service bound; dropped \"{}\"", event.name());
}

}  // namespace

void Analytics::Bind(std::shared_ptr<AnalyticsService> service) {
    Bound() = std::move(service);
}

AnalyticsService* Analytics::Service() {
    return Bound().get();
}

void Analytics::Report(const AnalyticsEvent& event) {
    if (Holding().depth > 0)
        Holding().events.push_back(event);
    else
        Send(event);
}

void Analytics::ReportAndFlush(const AnalyticsEvent& event) {
    Report(event);
    Flush();
}

void Analytics::Flush() {
    // Only a flag is kept, so several flushes asked for during a hold become one after the last
    // event.
    if (Holding().depth > 0)
        Holding().flush = true;
    else if (AnalyticsService* s = Service())
        s->Flush();
}

void Analytics::Hold() {
    ++Holding().depth;
}

void Analytics::Release(bool send) {
    Held& held = Holding();
    // A Release without a Hold is ignored. An inner one only lowers the depth and its `send` is
    // not used: Hold, Hold, Release(false), Release(true) sends everything.
    if (held.depth <= 0 || --held.depth > 0) return;
    // The queue and the flag are emptied before anything is sent or dropped, so the next hold
    // starts with neither.
    std::vector<AnalyticsEvent> events = std::move(held.events);
    held.events.clear();
    const bool flush = std::exchange(held.flush, false);
    if (!send) {
        if (!events.empty())
            Log::Debug("analytics: dropped {} events of a change that was not stored",
                       events.size());
        return;
    }
    for (const AnalyticsEvent& e : events)
        Send(e);
    if (flush) Flush();
}

}  // namespace ab
