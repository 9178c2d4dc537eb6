/*
 * Checks date arithmetic, Unix time and tolerant parsing, then swaps the shared clock for a fake
 * that the test moves by hand.
 */
#include "platform/core/DateTime.h"

#include <gtest/gtest.h>

#include "platform/core/Clock.h"

namespace ab {
namespace {

TEST(DateTime, SerialArithmeticAcrossMonthsAndLeapYears) {
    // 2024 is a leap year, so 45 seconds later is 29 February, not 1 March.
    const DateTime t{2024, 2, 28, 23, 59, 30};
    EXPECT_EQ(t.AddSeconds(45).ToIsoString(), "2024-02-29T00:00:15");
    EXPECT_EQ(t.AddDays(2).ToIsoString(), "2024-03-01T23:59:30");
    EXPECT_EQ(DateTime({2023, 12, 31, 12, 0, 0}).AddDays(1).ToIsoString(), "2024-01-01T12:00:00");
    EXPECT_EQ(DateTime({2026, 12, 23}).DayOfWeek(), 3);  // a Wednesday
    EXPECT_EQ(UtcFromUnix(0).ToIsoString(), "1970-01-01T00:00:00");
    EXPECT_EQ(UnixFromUtc(DateTime{2026, 1, 1}), 1767225600);
    EXPECT_LT(t, t.AddSeconds(1));
}

TEST(DateTime, LenientParsing) {
    // Missing times become zero. The fraction and the +03:00 offset are dropped, not applied:
    // 06:12:02 stays 06:12:02.
    const std::pair<const char*, const char*> good[] = {
        {"2026-12-23T06:12:02", "2026-12-23T06:12:02"},
        {"2026-12-23 06:12:02", "2026-12-23T06:12:02"},
        {"2026-12-23", "2026-12-23T00:00:00"},
        {"2026-1-2T3:04", "2026-01-02T03:04:00"},
        {" 2026-12-23T06:12:02.1234567+03:00 ", "2026-12-23T06:12:02"},
        {"2026-12-23T06:12:02Z", "2026-12-23T06:12:02"},
    };
    for (auto [in, out] : good) {
        auto t = DateTime::ParseLenient(in);
        ASSERT_TRUE(t.has_value()) << in;
        EXPECT_EQ(t->ToIsoString(), out);
    }
    // Impossible dates are refused, not rolled over: 30 February does not become 2 March.
    for (const char* bad : {"", "yesterday", "2026-02-30T00:00:00", "2026-12-23T25:00:00",
                            "2026-12-23T06:12:02 trailing", "12/23/2026"})
        EXPECT_FALSE(DateTime::ParseLenient(bad).has_value()) << bad;
}

TEST(Clock, FakeClockIsReplaceableAndMovable) {
    // The second argument is the local offset in seconds: midnight UTC reads as 01:00 local.
    auto fake = std::make_shared<FakeClock>(1767225600, 3600);
    Clock::SetCurrent(fake);
    EXPECT_EQ(Clock::Current().LocalNow().ToIsoString(), "2026-01-01T01:00:00");
    fake->Advance(86400);
    EXPECT_EQ(Clock::Current().UnixSeconds(), 1767225600 + 86400);
    fake->SetLocal(DateTime{2026, 3, 1, 9, 0, 0});
    EXPECT_EQ(Clock::Current().LocalNow().ToIsoString(), "2026-03-01T09:00:00");
    // The current clock is shared by the whole process, so the fake must go before other tests
    // run.
    Clock::SetCurrent(nullptr);
    EXPECT_GT(Clock::Current().UnixSeconds(), 1767225600);
}

}  // namespace
}  // namespace ab
