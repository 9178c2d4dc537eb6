#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Clock.h"
#include "platform/outside/AnalyticsLogReader.h"
#include "platform/outside/DesktopAnalyticsService.h"
#include "support/TempDir.h"

namespace ab {
namespace {

TEST(AnalyticsLogReader, ReadsBackWhatTheServiceWroteWithTheValueKinds) {
    test::TempDir dir;
    const auto file = dir / "analytics.jsonl";
    const AnalyticsEvent finish = AnalyticsEvent("player_battle_finish")
                                      .Add("game_mode", "league")
                                      .Add("time", std::int64_t{5000000000})
                                      .Add("kills", 2147483647)
                                      .Add("continue", 0);
    {
        DesktopAnalyticsService service(file);
        service.ReportEvent(finish);
        service.ReportEvent(AnalyticsEvent("rank_up").Add("rank_number", 6));
    }
    std::ofstream(file, std::ios::app)
        << R"({"event":"x","unix_time":1,"parameters":[{"key":"v","int32":2147483648}]})"
        << "\n"
        << "\n"
        << "not json\n";
    const auto read = AnalyticsLogReader::Read(file);
    ASSERT_TRUE(read.found);
    ASSERT_EQ(read.entries.size(), 2u);
    EXPECT_EQ(read.entries[0].event, finish);
    EXPECT_EQ(read.entries[1].event.name(), "rank_up");
    EXPECT_EQ(read.entries[1].unixTime, Clock::Current().UnixSeconds());
    EXPECT_EQ(read.skipped, 2) << "an int32 out of range and a line that is not JSON";
    EXPECT_FALSE(AnalyticsLogReader::Read(dir / "missing.jsonl").found);
}

}  // namespace
}  // namespace ab
