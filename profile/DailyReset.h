#pragma once

#include "platform/core/DateTime.h"

namespace ab {

// Quests are replaced and daily rewards return once per calendar day, from a fixed hour of
// the player's local time. Times are local date-times without a zone, so a daylight-saving
// change does not move the hour: "tomorrow at 09:00" stays 09:00 on the wall clock.
struct DailyReset {
    static constexpr int kHour = 9;  // local time, 0..23

    // `localNow`'s date at kHour:00:00, plus one day — whether `localNow` is before or after
    // kHour, so collecting at 08:00 or at 23:00 both lead to 09:00 of the next day.
    static DateTime NextAfter(const DateTime& localNow) {
        return DateTime{localNow.year, localNow.month, localNow.day, kHour, 0, 0}.AddDays(1);
    }
};

}  // namespace ab
