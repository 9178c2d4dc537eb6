#pragma once

#include "platform/outside/AnalyticsEvent.h"

namespace ab {

// The outside analytics service as the game sees it. Reporting is fire-and-forget: nothing
// returns a result, and a service that cannot deliver keeps or drops events by its own rules.
// Main thread only.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    // Queues one event for delivery, in call order.
    virtual void Report(const AnalyticsEvent& event) = 0;
    // Sends every queued event now.
    virtual void Flush() = 0;
};

}  // namespace ab
