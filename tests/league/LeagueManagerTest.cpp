#include <gtest/gtest.h>

#include <algorithm>

#include "LeagueFixture.h"

namespace ab {
namespace {

using test::LeagueTest;
using S = LeagueStatus;

// Plays one run of `zone`, clearing `wins` arenas; returns the statuses.
std::vector<S> PlayZone(LeagueManager& league, int zone, int wins) {
    league.SetActiveZone(zone);
    league.PrepareForBattle();
    std::vector<S> statuses;
    for (int i = 0; i < wins; ++i)
        statuses.push_back(league.NextStage());
    return statuses;
}

TEST_F(LeagueTest, AFreshProfileStartsAtTheFirstZoneOfTheFirstLeague) {
    EXPECT_EQ(league().ActiveLeague(), 0);
    EXPECT_EQ(league().ZonePassed(), 0);
    EXPECT_EQ(league().BestStage(), 0);
    EXPECT_TRUE(league().CurrentZoneFails().empty());
    EXPECT_EQ(league().ActiveArena(), "Arena_1_1");
    EXPECT_EQ(league().TotalStages(), 3);
    EXPECT_EQ(league().PlayerInfo(), nullptr);
    EXPECT_FALSE(league().ShowLeagueSelection());
}

TEST_F(LeagueTest, TheStoredProgressIsReadWhenTheManagerIsCreated) {
    prefs().SetLeague(1);
    prefs().SetZone(3);
    prefs().SetBestStage(2);
    prefs().SetCurrentZoneFails({4, 0, 1});
    Restart();
    EXPECT_EQ(league().ActiveLeague(), 1);
    EXPECT_EQ(league().ZonePassed(), 3);
    EXPECT_EQ(league().BestStage(), 2);
    EXPECT_EQ(league().CurrentZoneFails(), (std::vector<std::int32_t>{4, 0, 1}));
}

TEST_F(LeagueTest, StoredValuesOutsideTheirRangesAreBroughtBackIntoThem) {
    prefs().SetLeague(9);
    prefs().SetZone(-2);
    prefs().SetBestStage(7);
    Restart();
    EXPECT_EQ(league().ActiveLeague(), LeagueManager::MaxLeague);
    EXPECT_EQ(league().ZonePassed(), 0);
    EXPECT_EQ(league().BestStage(), 3);
}

TEST_F(LeagueTest, ClearingTwoArenasRaisesTheBestStageWhichALaterLostRunKeeps) {
    prefs().SetZone(2);
    Restart();
    EXPECT_EQ(PlayZone(league(), 2, 2), (std::vector<S>{S::NextArena, S::NextArena}));
    EXPECT_EQ(league().BestStage(), 2);
    EXPECT_EQ(prefs().GetBestStage(), 2);
    EXPECT_EQ(league().ActiveArena(), "Arena_3_3");
    EXPECT_EQ(league().LastStatus(), S::NextArena);
    EXPECT_FALSE(league().ShowLeagueSelection());

    PlayZone(league(), 2, 0);  // the next run dies in its first arena
    league().RecordFail();
    EXPECT_EQ(league().ActiveArenaIndex(), 0);
    EXPECT_EQ(league().BestStage(), 2);
    EXPECT_EQ(prefs().GetBestStage(), 2);
}

// The third win of a run, from a given league and zone count: the status and what is stored.
struct ZoneEnd {
    int league, zone;
    S status;
    int activeLeague, zonePassed, bestStage;        // in memory afterwards
    int storedLeague, storedZone, storedBestStage;  // in the store afterwards
};

class ZoneEndTest : public LeagueTest, public ::testing::WithParamInterface<ZoneEnd> {};

TEST_P(ZoneEndTest, TheThirdWinOfARunPassesTheZone) {
    const ZoneEnd& c = GetParam();
    prefs().SetLeague(c.league);
    prefs().SetZone(c.zone);
    Restart();
    const std::vector<S> statuses = PlayZone(league(), c.zone, 3);
    EXPECT_EQ(statuses, (std::vector<S>{S::NextArena, S::NextArena, c.status}));
    EXPECT_EQ(league().LastStatus(), c.status);
    EXPECT_EQ(league().ActiveArenaIndex(), 0);
    EXPECT_TRUE(league().ShowLeagueSelection());
    EXPECT_EQ(league().ActiveLeague(), c.activeLeague);
    EXPECT_EQ(league().ZonePassed(), c.zonePassed);
    EXPECT_EQ(league().BestStage(), c.bestStage);
    EXPECT_EQ(prefs().GetLeague(), c.storedLeague);
    EXPECT_EQ(prefs().GetZone(), c.storedZone);
    EXPECT_EQ(prefs().GetBestStage(), c.storedBestStage);
}

INSTANTIATE_TEST_SUITE_P(
    League, ZoneEndTest,
    ::testing::Values(ZoneEnd{0, 2, S::NextZone, 0, 3, 0, 0, 3, 0},
                      ZoneEnd{0, 4, S::NextLeague, 1, 0, 0, 1, 0, 0},
                      ZoneEnd{1, 4, S::NextLeague, 2, 0, 0, 2, 0, 0},
                      // The last zone of the last league: only the league is stored.
                      ZoneEnd{2, 4, S::Completed, 3, 0, 3, 3, 4, 3}));

TEST_F(LeagueTest, AWholeCampaignEndsCompletedWithTheLastZoneStillStored) {
    std::vector<S> statuses;
    for (int l = 0; l < LeagueManager::MaxLeague; ++l) {
        for (int z = 0; z < LeagueManager::ZoneCount; ++z) {
            ASSERT_EQ(league().ZonePassed(), z);  // zones are played in order
            for (S s : PlayZone(league(), z, 3))
                statuses.push_back(s);
        }
    }
    ASSERT_EQ(statuses.size(), 45u);
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), S::NextArena), 30);
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), S::NextZone), 12);
    EXPECT_EQ(statuses[14], S::NextLeague);
    EXPECT_EQ(statuses[29], S::NextLeague);
    EXPECT_EQ(statuses[44], S::Completed);
    EXPECT_EQ(prefs().GetLeague(), 3);
    EXPECT_EQ(prefs().GetZone(), 4);
    EXPECT_EQ(prefs().GetBestStage(), 3);

    // Replays after the campaign count zones up from 0 again: NextZone until five are passed.
    EXPECT_EQ(PlayZone(league(), 3, 3).back(), S::NextZone);
    EXPECT_EQ(league().ZonePassed(), 1);
    EXPECT_EQ(league().ActiveLeague(), 3);

    // After a restart the count goes on from the stored value: from 4, the next zone end
    // completes the campaign again.
    prefs().SetZone(4);
    Restart();
    EXPECT_EQ(PlayZone(league(), 0, 3).back(), S::Completed);
    EXPECT_EQ(league().ActiveLeague(), 3);
}

TEST_F(LeagueTest, FailCountersAreCreatedOnceAndAccumulateOverZones) {
    PlayZone(league(), 0, 1);
    EXPECT_EQ(prefs().GetCurrentZoneFails(), (std::vector<std::int32_t>{0, 0, 0}));
    league().RecordFail();     // lost in arena 1
    PlayZone(league(), 0, 3);  // the won zone end also records a "fail", on arena 0
    league().RecordFail();
    league().SetActiveZone(1);
    league().PrepareForBattle();  // an existing array stays
    league().RecordFail();
    EXPECT_EQ(league().CurrentZoneFails(), (std::vector<std::int32_t>{2, 1, 0}));
    EXPECT_EQ(prefs().GetCurrentZoneFails(), (std::vector<std::int32_t>{2, 1, 0}));
}

TEST_F(LeagueTest, AStoredFailArrayShorterThanAZoneGrowsInsteadOfOverflowing) {
    prefs().SetCurrentZoneFails({5});
    Restart();
    PlayZone(league(), 0, 2);
    league().RecordFail();
    EXPECT_EQ(prefs().GetCurrentZoneFails(), (std::vector<std::int32_t>{5, 0, 1}));
}

TEST_F(LeagueTest, PreparingARunDropsTheCarriedStateAndTheMapFlag) {
    // Only the pointer's identity matters here: league/ never looks inside a PlayerInfo.
    auto owner = std::make_shared<int>(0);
    std::shared_ptr<PlayerInfo> info(owner, reinterpret_cast<PlayerInfo*>(owner.get()));
    PlayZone(league(), 0, 3);
    league().SetPlayerInfo(info);
    EXPECT_EQ(league().PlayerInfo(), info);
    EXPECT_TRUE(league().ShowLeagueSelection());
    league().PrepareForBattle();
    EXPECT_EQ(league().PlayerInfo(), nullptr);
    EXPECT_FALSE(league().ShowLeagueSelection());
    EXPECT_EQ(league().LastStatus(), S::NextArena);
}

TEST_F(LeagueTest, SettingTheActiveLeagueStoresIt) {
    league().SetActiveLeague(2);
    EXPECT_EQ(prefs().GetLeague(), 2);
    Restart();
    EXPECT_EQ(league().ActiveLeague(), 2);
}

}  // namespace
}  // namespace ab
