#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/DateTime.h"

namespace ab {

// Local and Unix time for game rules (daily rewards, quests, pacing of ads). Game code never
// reads the wall clock directly: it asks Clock::Current(), which tests and seeded runs replace.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t UnixSeconds() const = 0;  // seconds since 1970-01-01T00:00:00Z
    virtual DateTime LocalNow() const = 0;         // the device's local date and time

    static Clock& Current();
    // Installs a clock for the whole process; nullptr restores the system clock.
    static void SetCurrent(std::shared_ptr<Clock> clock);
};

// The machine's real clock.
class SystemClock final : public Clock {
public:
    std::int64_t UnixSeconds() const override;
    DateTime LocalNow() const override;
};

// A clock that stands still until a test moves it. Local time is Unix time shifted by a fixed
// offset (the zone of the pretend device).
class FakeClock final : public Clock {
public:
    explicit FakeClock(std::int64_t unixSeconds = 1767225600, int utcOffsetSeconds = 0)
        : unix_(unixSeconds), offset_(utcOffsetSeconds) {}
    std::int64_t UnixSeconds() const override { return unix_; }
    DateTime LocalNow() const override;
    void SetUnixSeconds(std::int64_t s) { unix_ = s; }
    void SetLocal(const DateTime& local);
    void Advance(std::int64_t seconds) { unix_ += seconds; }

private:
    std::int64_t unix_;
    int offset_;
};

// A clock for seeded headless runs: it starts at a fixed Unix time and advances with game time,
// so a run repeats byte for byte.
class GameTimeClock final : public Clock {
public:
    explicit GameTimeClock(std::int64_t startUnixSeconds, int utcOffsetSeconds = 0)
        : start_(startUnixSeconds), offset_(utcOffsetSeconds) {}
    std::int64_t UnixSeconds() const override;
    DateTime LocalNow() const override;

private:
    std::int64_t start_;
    int offset_;
};

// Converts between Unix seconds and calendar time in UTC.
DateTime UtcFromUnix(std::int64_t unixSeconds);
std::int64_t UnixFromUtc(const DateTime& utc);

}  // namespace ab
