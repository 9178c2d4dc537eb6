// Stored dates: any text parses to a valid date or to none, a parsed date writes and reads back
// as the same moment, and moving it by any span within the calendar and back returns it. The
// input is the text, then a NUL byte and the span's eight bytes.
#include <algorithm>
#include <cstring>

#include "FuzzSupport.h"
#include "platform/core/DateTime.h"

AB_FUZZ_QUIET_LOG

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using ab::DateTime;
    using ab::fuzz::Check;
    const std::string_view input = ab::fuzz::Text(data, size);
    const std::size_t end = std::min(input.find('\0'), input.size());
    std::int64_t span = 0;
    if (size - end > sizeof span) {
        std::memcpy(&span, data + end + 1, sizeof span);
        // Spans up to the whole calendar (years 1 to 9999) either way.
        constexpr std::int64_t kCalendarSeconds = 10000LL * 366 * 86400;
        span %= kCalendarSeconds;
    }
    const auto parsed = DateTime::ParseLenient(input.substr(0, end));
    if (!parsed) return 0;
    const DateTime& t = *parsed;
    Check(DateTime::IsValid(t.year, t.month, t.day, t.hour, t.minute, t.second), "valid fields");
    Check(DateTime::ParseLenient(t.ToIsoString()) == t, "the sortable text reads back");
    Check(DateTime::FromSerialSeconds(t.SerialSeconds()) == t, "the serial count is exact");
    Check(t.DayOfWeek() >= 0 && t.DayOfWeek() <= 6, "a day of the week");
    Check(t.AddSeconds(span).AddSeconds(-span) == t, "moving there and back returns");
    Check(t.Date() <= t && t < t.Date().AddDays(1), "the date starts the day");
    return 0;
}
