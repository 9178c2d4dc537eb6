#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/core/Clock.h"

namespace ab::test {

// Sets the process time zone (TZ) for a scope and restores the previous one afterwards, so
// local time follows a real zone's rules, daylight-saving changes included. POSIX rule strings
// ("CET-1CEST,M3.5.0,M10.5.0/3") need no zone database.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const std::string& tz) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", tz.c_str(), 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> previous_;
};

// A clock that stands still until a test moves it, whose local time is the process zone's
// (TZ) view of its Unix time, as the system clock's is.
class ZonedFakeClock final : public Clock {
public:
    explicit ZonedFakeClock(std::int64_t unixSeconds = 1767225600) : unix_(unixSeconds) {}
    std::int64_t UnixSeconds() const override { return unix_; }
    DateTime LocalNow() const override {
        const std::time_t t = static_cast<std::time_t>(unix_);
        std::tm local{};
        localtime_r(&t, &local);
        return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                        local.tm_hour,        local.tm_min,     local.tm_sec};
    }
    // The first moment showing `local` on the wall clock (the earlier one in a repeated hour).
    void SetLocal(const DateTime& local) {
        std::tm tm{};
        tm.tm_year = local.year - 1900;
        tm.tm_mon = local.month - 1;
        tm.tm_mday = local.day;
        tm.tm_hour = local.hour;
        tm.tm_min = local.minute;
        tm.tm_sec = local.second;
        tm.tm_isdst = 1;  // try summer time first: in a repeated hour it is the earlier moment
        std::time_t t = std::mktime(&tm);
        std::tm back{};
        localtime_r(&t, &back);
        if (back.tm_hour != local.hour || back.tm_mday != local.day) {
            tm = {};
            tm.tm_year = local.year - 1900;
            tm.tm_mon = local.month - 1;
            tm.tm_mday = local.day;
            tm.tm_hour = local.hour;
            tm.tm_min = local.minute;
            tm.tm_sec = local.second;
            tm.tm_isdst = 0;
            t = std::mktime(&tm);
        }
        unix_ = static_cast<std::int64_t>(t);
    }
    void Advance(std::int64_t seconds) { unix_ += seconds; }

private:
    std::int64_t unix_;
};

}  // namespace ab::test
