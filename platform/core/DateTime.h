#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ab {

// A calendar date and time of day without a zone (local time as the player's device shows it).
// Seconds resolution; arithmetic goes through a serial count of seconds since 0001-01-01.
struct DateTime {
    int year = 1;    // 1..9999
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59

    static DateTime FromSerialSeconds(std::int64_t seconds);
    std::int64_t SerialSeconds() const;

    DateTime AddSeconds(std::int64_t s) const { return FromSerialSeconds(SerialSeconds() + s); }
    DateTime AddDays(int days) const { return AddSeconds(std::int64_t{days} * 86400); }
    DateTime Date() const { return DateTime{year, month, day, 0, 0, 0}; }
    int DayOfWeek() const;  // 0 = Sunday .. 6 = Saturday

    // "yyyy-MM-ddTHH:mm:ss"
    std::string ToIsoString() const;
    // Accepts "yyyy-MM-dd", "yyyy-MM-ddTHH:mm", "yyyy-MM-ddTHH:mm:ss", a space instead of the T,
    // fractional seconds and a trailing zone designator (ignored); one- or two-digit fields.
    static std::optional<DateTime> ParseLenient(std::string_view text);

    static bool IsValid(int year, int month, int day, int hour, int minute, int second);
    static int DaysInMonth(int year, int month);

    auto operator<=>(const DateTime& o) const { return SerialSeconds() <=> o.SerialSeconds(); }
    bool operator==(const DateTime& o) const { return SerialSeconds() == o.SerialSeconds(); }
};

}  // namespace ab
