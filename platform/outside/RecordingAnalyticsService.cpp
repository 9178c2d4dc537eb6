/*
 * Copies the events whose name matches exactly, so the result outlives a later Clear.
 */
#include "platform/outside/RecordingAnalyticsService.h"

namespace ab {

std::vector<AnalyticsEvent> RecordingAnalyticsService::EventsNamed(std::string_view name) const {
    std::vector<AnalyticsEvent> out;
    for (const auto& e : events_)
        if (e.name() == name) out.push_back(e);
    return out;
}

}  // namespace ab
