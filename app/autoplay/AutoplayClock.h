#pragma once

#include <cstdint>

#include "platform/core/Clock.h"

namespace ab {

// The clock of an autoplay run: it starts at `startUnixSeconds` and advances with game time,
// plus whole days the run skips between battles (so daily rewards and the quests' daily
// refresh come due as they would for a player who plays once a day). Local time is Unix time
// shifted by a fixed offset, so a seeded run does not depend on the machine's time zone.
class AutoplayClock final : public Clock {
public:
    static constexpr std::int64_t kSecondsPerDay = 86400;
    // A seeded run starts here: 2026-01-01T12:00:00, after the 09:00 refresh of the day.
    static constexpr std::int64_t kSeededStart = 1767268800;

    explicit AutoplayClock(std::int64_t startUnixSeconds, int utcOffsetSeconds = 0)
        : start_(startUnixSeconds), offset_(utcOffsetSeconds) {}

    void SkipDays(int days) { skipped_ += days * kSecondsPerDay; }

    std::int64_t UnixSeconds() const override;
    DateTime LocalNow() const override;

private:
    std::int64_t start_;
    int offset_;
    std::int64_t skipped_ = 0;
};

}  // namespace ab
