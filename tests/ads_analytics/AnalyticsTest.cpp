/*
 * Checks the event as an ordered list of typed parameters, and the static reporting calls that
 * pass events on to a bound service. The binding is static state shared by the process, so the
 * test that binds a recorder also resets it before it ends.
 */
#include <gtest/gtest.h>

#include "ads_analytics/Analytics.h"
#include "platform/outside/RecordingAnalyticsService.h"

namespace ab {
namespace {

TEST(Analytics, EventsKeepTheirParametersInOrderWithTheirKinds) {
    AnalyticsEvent e("player_battle_finish");
    // The argument's type picks the stored kind: std::int64_t{73} is held as 64 bits and the plain
    // 4 as 32 bits. Reading either with the other width throws.
    e.Add("game_mode", "league").Add("time", std::int64_t{73}).Add("kills", 4).Add("continue", 0);
    ASSERT_EQ(e.parameters().size(), 4u);
    EXPECT_EQ(e.parameters()[0].key, "game_mode");
    EXPECT_EQ(std::get<std::string>(e.parameters()[0].value), "league");
    EXPECT_EQ(std::get<std::int64_t>(e.parameters()[1].value), 73);
    EXPECT_EQ(std::get<std::int32_t>(e.parameters()[2].value), 4);
    // A key added again keeps its place and takes the new value, as in a map.
    e.Add("kills", 5);
    EXPECT_EQ(e.parameters().size(), 4u);
    EXPECT_EQ(std::get<std::int32_t>(*e.Find("kills")), 5);
    EXPECT_EQ(e.Find("result"), nullptr);
}

TEST(Analytics, ReportGoesToTheBoundServiceAndReportAndFlushSendsAtOnce) {
    auto service = std::make_shared<RecordingAnalyticsService>();
    Analytics::Bind(service);
    Analytics::Report(AnalyticsEvent("rank_up").Add("rank_number", 6));
    Analytics::Report(AnalyticsEvent("rank_up").Add("rank_number", 5));
    EXPECT_EQ(service->flushCount(), 0);
    Analytics::ReportAndFlush(AnalyticsEvent("player_battle_start").Add("game_mode", "league"));
    ASSERT_EQ(service->events().size(), 3u);
    EXPECT_EQ(service->events()[2].name(), "player_battle_start");
    // Each entry is the number of events recorded when a flush came, so {3} also proves that the
    // event was reported before the flush.
    EXPECT_EQ(service->flushes(), std::vector<int>{3}) << "flushed right after the third";
    EXPECT_EQ(service->EventsNamed("rank_up").size(), 2u);

    Analytics::Reset();
    Analytics::ReportAndFlush(AnalyticsEvent("settings").Add("sounds", 1));  // dropped, no crash
    EXPECT_EQ(service->events().size(), 3u);
    EXPECT_EQ(Analytics::Service(), nullptr);
}

}  // namespace
}  // namespace ab
