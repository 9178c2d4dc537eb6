/*
 * Converts calendar dates to a running count of seconds and back, and parses, prints and checks
 * them. DaysFromCivil and CivilFromDays are inverses that work in 400-year eras of 146097 days,
 * with years that begin in March. SerialSeconds and FromSerialSeconds add the time of day on top.
 */
#include "platform/core/DateTime.h"

#include <cctype>
#include <cstdio>

namespace ab {
namespace {

// Days from 0001-01-01 to the given civil date (proleptic Gregorian calendar).
std::int64_t DaysFromCivil(int y, int m, int d) {
    // January and February count as months of the previous year, which puts the leap day at the
    // very end of a year, where it shifts no other month.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are moved down first to get the floor:
    // year -1 belongs to era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // The fraction gives the days before a month counted from March: April is (153 + 2) / 5 = 31,
    // May is (306 + 2) / 5 = 61.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306;  // days since 0000-03-01 shifted to 0001-01-01
}

constexpr std::int64_t kEpochShift = 306;

void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += kEpochShift;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Leap days are taken out before dividing by 365. Day 1460 is the first leap day of an era:
    // (1460 - 1) / 365 = 3 keeps it in year 3, where a plain division would give 4.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

}  // namespace

bool DateTime::IsValid(int y, int mo, int d, int h, int mi, int s) {
    // The month must be checked before DaysInMonth is called, because month 0 would give the index
    // -1 there.
    return y >= 1 && y <= 9999 && mo >= 1 && mo <= 12 && d >= 1 && d <= DaysInMonth(y, mo) &&
           h >= 0 && h <= 23 && mi >= 0 && mi <= 59 && s >= 0 && s <= 59;
}

int DateTime::DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : kDays[(m - 1) % 12];
}

std::int64_t DateTime::SerialSeconds() const {
    return (DaysFromCivil(year, month, day) - DaysFromCivil(1, 1, 1)) * 86400 + hour * 3600 +
           minute * 60 + second;
}

DateTime DateTime::FromSerialSeconds(std::int64_t seconds) {
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    // Keeps the time of day positive before year 1: -1 second becomes day -1 with 86399 left,
    // which is 23:59:59.
    if (rest < 0) {
        rest += 86400;
        days -= 1;
    }
    DateTime t;
    CivilFromDays(days + DaysFromCivil(1, 1, 1), t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    const std::int64_t days = DaysFromCivil(year, month, day) - DaysFromCivil(1, 1, 1);
    // Day 0 is a Monday and must give 1, hence the + 1.
    return static_cast<int>((days + 1) % 7);
}

std::string DateTime::ToIsoString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute,
                  second);
    return buf;
}

std::optional<DateTime> DateTime::ParseLenient(std::string_view text) {
    size_t i = 0;
    auto skipSpaces = [&] {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
    };
    // Stops after maxDigits, so an overlong field leaves a digit behind that the next step
    // rejects. The limit of nine digits used below also keeps `out` within an int.
    auto number = [&](int maxDigits, int& out) {
        int digits = 0;
        out = 0;
        while (i < text.size() && digits < maxDigits &&
               std::isdigit(static_cast<unsigned char>(text[i]))) {
            out = out * 10 + (text[i] - '0');
            ++i;
            ++digits;
        }
        return digits > 0;
    };
    // Moves on only when the character matches, so a failed call can be followed by a test for
    // something else.
    auto expect = [&](char c) {
        if (i < text.size() && text[i] == c) {
            ++i;
            return true;
        }
        return false;
    };

    skipSpaces();
    DateTime t;
    if (!number(4, t.year) || !expect('-') || !number(2, t.month) || !expect('-') ||
        !number(2, t.day))
        return std::nullopt;
    if (i < text.size() && (text[i] == 'T' || text[i] == 't' || text[i] == ' ')) {
        ++i;
        if (!number(2, t.hour) || !expect(':') || !number(2, t.minute)) return std::nullopt;
        if (expect(':')) {
            if (!number(2, t.second)) return std::nullopt;
            // The fraction is read and dropped, not rounded into the seconds.
            if (expect('.')) {
                int frac = 0;
                if (!number(9, frac)) return std::nullopt;
            }
        }
        // A zone designator is accepted and ignored: stored dates are local times.
        if (expect('Z') || expect('z')) {
        } else if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
            int zh = 0, zm = 0;
            if (!number(2, zh)) return std::nullopt;
            if (expect(':')) {
                if (!number(2, zm)) return std::nullopt;
            } else {
                // The result is ignored because the minutes are optional: both "+02" and "+0200"
                // pass.
                number(2, zm);
            }
        }
    }
    skipSpaces();
    if (i != text.size()) return std::nullopt;
    // The digits alone do not make a date: 2023-02-29 gets this far and is refused here.
    if (!IsValid(t.year, t.month, t.day, t.hour, t.minute, t.second)) return std::nullopt;
    return t;
}

}  // namespace ab
