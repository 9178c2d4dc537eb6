#pragma once

#include <vector>

#include "platform/outside/AnalyticsService.h"

namespace ab {

// An analytics service for tests: keeps every reported event in order and counts flushes,
// remembering how many events had been reported at each flush.
class RecordingAnalyticsService final : public AnalyticsService {
public:
    void Report(const AnalyticsEvent& event) override { events_.push_back(event); }
    void Flush() override { flushes_.push_back(static_cast<int>(events_.size())); }

    const std::vector<AnalyticsEvent>& events() const { return events_; }
    // Events reported so far with this name, in order.
    std::vector<AnalyticsEvent> EventsNamed(std::string_view name) const;
    int flushCount() const { return static_cast<int>(flushes_.size()); }
    // For each flush, the number of events reported before it.
    const std::vector<int>& flushes() const { return flushes_; }
    void Clear() {
        events_.clear();
        flushes_.clear();
    }

private:
    std::vector<AnalyticsEvent> events_;
    std::vector<int> flushes_;
};

}  // namespace ab
