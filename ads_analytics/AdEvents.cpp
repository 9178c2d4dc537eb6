/*
 * Turns the moments of an ad's life into analytics events that share one parameter layout. The
 * public methods each pick an event name and a result word, then hand over to Send, which builds
 * the event and passes it to Analytics::Report. No state is kept here, so the order of events is
 * the order in which the caller makes its calls.
 */
#include "ads_analytics/AdEvents.h"

#include <string>

#include "ads_analytics/Analytics.h"
#include "ads_analytics/EventKeys.h"

namespace ab {
namespace {

using namespace event_keys;

// The single place that sets the parameter order, so a change here alters all three events alike.
// For a tapped rewarded video at "revive", online at account level 5, the values run "rewarded",
// "revive", "clicked", 1, 5.
void Send(std::string_view name, AdEvents::AdType type, std::string_view placement,
          std::string_view result, bool connection, std::int32_t accountLevel) {
    Analytics::Report(AnalyticsEvent{std::string(name)}
                          .Add("ad_type", AdEvents::TypeName(type))
                          .Add("placement", placement)
                          .Add(kResult, result)
                          .Add("connection", connection ? 1 : 0)
                          .Add(kAccountLevel, accountLevel));
}

}  // namespace

void AdEvents::Available(AdType type, std::string_view placement, bool available, bool connection,
                         std::int32_t accountLevel) {
    Send("video_ads_available", type, placement, available ? "success" : "not_available",
         connection, accountLevel);
}

void AdEvents::Started(AdType type, std::string_view placement, bool connection,
                       std::int32_t accountLevel) {
    Send("video_ads_started", type, placement, "start", connection, accountLevel);
}

void AdEvents::Watched(AdType type, std::string_view placement, bool clicked, bool connection,
                       std::int32_t accountLevel) {
    Send("video_ads_watch", type, placement, clicked ? "clicked" : "watched", connection,
         accountLevel);
}

}  // namespace ab
