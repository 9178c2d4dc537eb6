/*
 * Opens the league map in the real menu scene and checks which zones are passed, playable or
 * locked for a stored campaign position, and what pressing them starts. Stand writes the position
 * and drops the LeagueManager singleton, then Open builds the scene and shows the map, so Stand
 * has to come first. Leagues, zones and stages are stored from zero, while scene names and
 * analytics count from one.
 */
#include <gtest/gtest.h>

#include "league/LeagueIndicator.h"
#include "league/LeagueManager.h"
#include "league/LeagueSelection.h"
#include "league/LeagueZone.h"
#include "menus/LoadingScreen.h"
#include "menus/MenuController.h"
#include "menus/MenuFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/PagingScrollView.h"
#include "platform/ui/Text.h"

namespace ab {
namespace {

using ZS = LeagueZone::State;
using BS = LeagueIndicator::State;

class LeagueSelectionTest : public test::MenuTest {
protected:
    // Stores a campaign position and reads it afresh.
    void Stand(int league, int zonesPassed, int bestStage = 0) {
        // For example, Stand(1, 2, 1) is the second league with two zones passed and one stage of
        // the third zone done, which that zone shows as "1 / 3".
        prefs().SetLeague(league);
        prefs().SetZone(zonesPassed);
        prefs().SetBestStage(bestStage);
        LeagueManager::ResetInstance();
    }
    void Open() {
        Build();
        // Calls the handler directly, because the league button is not interactable at a fresh
        // profile's rank.
        parts.controller->SelectLeaguePress(true);
        engine.Step(kFrame);
    }
    LeagueZone* Zone(int i) {
        return parts.zones[static_cast<size_t>(i)]->gameObject().GetComponent<LeagueZone>();
    }
    LeagueIndicator* Badge(int i) {
        // Badges are found by child position, so the order of the children must be the order of
        // the leagues.
        return parts.leagueMap->leagueIndicators->transform()
            .GetChild(i)
            ->gameObject()
            .GetComponent<LeagueIndicator>();
    }
    void ExpectZones(std::array<ZS, 5> states) {
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Zone(i)->state(), states[static_cast<size_t>(i)]) << "zone " << i;
    }
    void ExpectBadges(std::array<BS, 3> states) {
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Badge(i)->state(), states[static_cast<size_t>(i)]) << "badge " << i;
    }
    int BattleStarts() const {
        int n = 0;
        for (const AnalyticsEvent& e : analytics->events())
            n += e.name() == "player_battle_start";
        return n;
    }
};

TEST_F(LeagueSelectionTest, AFreshProfileShowsTheBronzeLeagueWithOnlyTheFirstZoneOpen) {
    Open();
    EXPECT_TRUE(parts.leagueMap->gameObject().activeSelf());
    EXPECT_EQ(parts.leagueMap->leagueTitle->text, "Bronze league");
    ExpectBadges({BS::Active, BS::Locked, BS::Locked});
    EXPECT_FLOAT_EQ(Badge(0)->transform().localScale().x, LeagueIndicator::kActiveScale);
    ExpectZones({ZS::Active, ZS::Locked, ZS::Locked, ZS::Locked, ZS::Locked});
    EXPECT_EQ(Zone(0)->progress->text, "0 / 3");
    EXPECT_TRUE(Zone(0)->active->activeSelf());
    EXPECT_FALSE(Zone(0)->locked->activeSelf());
    EXPECT_TRUE(Zone(1)->locked->activeSelf());
}

TEST_F(LeagueSelectionTest, MidCampaignTheMapTurnsToTheZoneToPlay) {
    Stand(1, 2, 1);
    Open();
    EXPECT_EQ(parts.leagueMap->leagueTitle->text, "Silver league");
    ExpectBadges({BS::Passed, BS::Active, BS::Locked});
    ExpectZones({ZS::Passed, ZS::Passed, ZS::Active, ZS::Locked, ZS::Locked});
    EXPECT_EQ(Zone(2)->progress->text, "1 / 3");
    // Pages are numbered like zones, so page 2 is the third zone, the one still to be played.
    EXPECT_EQ(parts.zoneView->CurrentPage(), 2);
    EXPECT_TRUE(Zone(0)->passed->activeSelf());
}

TEST_F(LeagueSelectionTest, OnlyThePlayableZoneStartsARun) {
    Stand(1, 2);
    Open();
    // Press() succeeds on passed and locked zones too, so the refusal lies behind the button; that
    // is why the effects are checked: no event, no overlay, no counted run.
    ASSERT_TRUE(parts.zones[1]->Press());  // passed
    ASSERT_TRUE(parts.zones[3]->Press());  // locked
    EXPECT_EQ(BattleStarts(), 0);
    EXPECT_FALSE(parts.loadingScreen->gameObject().activeSelf());
    EXPECT_EQ(prefs().GetLeagueCount(), 0);

    ASSERT_TRUE(parts.zones[2]->Press());
    EXPECT_EQ(ArenaController::mode, Mode::League);
    EXPECT_EQ(LeagueManager::Instance().ActiveZone(), 2);
    EXPECT_EQ(prefs().GetLeagueCount(), 1);
    EXPECT_TRUE(parts.loadingScreen->gameObject().activeSelf());
    // The name is built from zone and stage, each plus one: zone 2 with no stage done gives
    // "Arena_3_1".
    EXPECT_EQ(parts.loadingScreen->screenName, "Arena_3_1");
    ASSERT_EQ(BattleStarts(), 1);
    const AnalyticsEvent& e = analytics->events().back();
    std::vector<std::string> keys;
    for (const auto& p : e.parameters())
        keys.push_back(p.key);
    // Comparing whole vectors fixes the order of the keys as well, and an additional key would
    // fail.
    EXPECT_EQ(keys, (std::vector<std::string>{"game_mode", "league", "zone", "arena", "weapon",
                                              "weapon_level", "skin", "skin_level", "battle_count",
                                              "account_level"}));
    // Stored league 1, zone 2 and best stage 0 are reported as 2, 3 and 1. A battle_count of 1
    // means that the run was counted before the event was built.
    EXPECT_EQ(*e.Find("league"), AnalyticsEvent::Value{std::int32_t{2}});
    EXPECT_EQ(*e.Find("zone"), AnalyticsEvent::Value{std::int32_t{3}});
    EXPECT_EQ(*e.Find("arena"), AnalyticsEvent::Value{std::int32_t{1}});
    EXPECT_EQ(*e.Find("battle_count"), AnalyticsEvent::Value{std::int32_t{1}});
}

TEST_F(LeagueSelectionTest, AfterTheCampaignEveryZoneIsPassedAndPlayable) {
    // Four zones passed and three stages done in the fifth is the end position, so no zone is left
    // as the active one.
    Stand(LeagueManager::MaxLeague, 4, 3);
    Open();
    EXPECT_EQ(parts.leagueMap->leagueTitle->text, "Gold league");
    ExpectBadges({BS::Passed, BS::Passed, BS::Passed});
    ExpectZones({ZS::Passed, ZS::Passed, ZS::Passed, ZS::Passed, ZS::Passed});
    ASSERT_TRUE(parts.zones[0]->Press());
    EXPECT_EQ(parts.loadingScreen->screenName, "Arena_1_1");
    EXPECT_EQ(BattleStarts(), 1);
}

TEST_F(LeagueSelectionTest, AfterAPassedZoneTheMenuOpensOnTheLeagueMap) {
    // Must be set before Build, since the menu decides while starting which panel to open.
    LeagueManager::Instance().SetShowLeagueSelection(true);
    Build();
    EXPECT_TRUE(parts.leagueMap->gameObject().activeSelf());
    EXPECT_EQ(parts.controller->TopmostOpenPanel(), "leagueSelection");
}

}  // namespace
}  // namespace ab
