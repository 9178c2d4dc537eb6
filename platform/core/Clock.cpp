/*
 * Implements the system, fake and game-time clocks and the process-wide slot that holds the
 * current one. Unix and calendar time differ by a constant number of seconds, so conversion is one
 * addition or subtraction on DateTime's serial count.
 */
#include "platform/core/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/core/Time.h"

namespace ab {
namespace {

const std::int64_t kUnixEpochSerial = DateTime{1970, 1, 1, 0, 0, 0}.SerialSeconds();

// The slot is created on first use, so Current has a clock even before SetCurrent is called.
std::shared_ptr<Clock>& CurrentSlot() {
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

}  // namespace

DateTime UtcFromUnix(std::int64_t unixSeconds) {
    return DateTime::FromSerialSeconds(unixSeconds + kUnixEpochSerial);
}

std::int64_t UnixFromUtc(const DateTime& utc) {
    return utc.SerialSeconds() - kUnixEpochSerial;
}

Clock& Clock::Current() {
    return *CurrentSlot();
}

void Clock::SetCurrent(std::shared_ptr<Clock> clock) {
    CurrentSlot() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

std::int64_t SystemClock::UnixSeconds() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

DateTime SystemClock::LocalNow() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0. A leap second may read 60, which
    // DateTime's range excludes, hence the cap.
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour,        local.tm_min,     std::min(local.tm_sec, 59)};
}

DateTime FakeClock::LocalNow() const {
    return UtcFromUnix(unix_ + offset_);
}

void FakeClock::SetLocal(const DateTime& local) {
    // The inverse of LocalNow, which then returns `local` again.
    unix_ = UnixFromUtc(local) - offset_;
}

std::int64_t GameTimeClock::UnixSeconds() const {
    return start_ + static_cast<std::int64_t>(Time::timeAsDouble());
}

DateTime GameTimeClock::LocalNow() const {
    return UtcFromUnix(UnixSeconds() + offset_);
}

}  // namespace ab
