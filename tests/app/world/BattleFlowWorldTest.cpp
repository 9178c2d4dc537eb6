/*
 * Plays battles from start to finish by killing fighters directly, pressing the buttons that
 * appear and waiting with the fixture's StepUntil for the screen that must follow. Each wait has a
 * limit in game time, so a missing screen fails the test and does not hang it. What a battle pays
 * or counts is read back from the profile or the menu. Scene parts belong to one battle: after a
 * change of scene they have to be fetched again through Battle() and User().
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GameWorldFixture.h"
#include "app/Autopilot.h"
#include "app/BattleContent.h"
#include "app/GameWorld.h"
#include "battle_ui/GameController.h"
#include "battle_ui/GameResultController.h"
#include "battle_ui/ReviveController.h"
#include "battle_ui/StageIndicator.h"
#include "battle_ui/ZoneCompletedController.h"
#include "combat/ArenaController.h"
#include "combat/Player.h"
#include "combat/PlayerInfo.h"
#include "league/BonusIsland.h"
#include "league/LeagueManager.h"
#include "menus/MenuController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "profile/QuestManager.h"

namespace ab {
namespace {

// Whole battles as a player lives them, in the whole game headless: the arena scenes with the
// battle flow, the loading and fade screens and the menu, on a fresh profile in English.
class BattleFlowWorldTest : public test::GameWorldFixture {
protected:
    // Looks the battle up on each call. It is null in the menu, so wait for it or assert it before
    // coming here.
    const BattleSceneParts& Battle() { return *world->battle(); }
    Player* User() { return world->arena().user(); }
    // Every bot on the field falls as it appears, until the stage is over; the user walks the
    // arena on autopilot meanwhile (bots appear only where the camera does not look).
    bool ClearStage() {
        // The work is done inside the condition: StepUntil evaluates it before each frame and once
        // more at the end.
        Autopilot pilot(world->arena());
        return StepUntil(
            [&] {
                ArenaController* arena = world->arena().arena();
                if (!arena) return false;
                if (!arena->completionTriggered()) pilot.Drive();
                // Walks a copy of the list, so a death that changes the arena's own list cannot
                // upset the loop. Completion is read again afterwards because these deaths may
                // have brought it about.
                for (Player* p : std::vector<Player*>(arena->Players()))
                    if (p != User() && !p->IsDead) p->Die(User());
                return arena->completionTriggered();
            },
            60.0);
    }
    // Loads into the next battle scene (through the loading screen) and lets it start.
    bool NextBattle(const std::string& scene) {
        // A battle alone proves nothing, as the old one may still be up; the scene name tells them
        // apart. The user is awaited too, because callers use it at once.
        return StepUntil(
            [&] { return world->battle() != nullptr && world->activeScene() == scene && User(); },
            5.0);
    }
};

TEST_F(BattleFlowWorldTest, ADeathMatchFromDeathToTheResultPaysAndRestartsOrGoesHome) {
    ASSERT_TRUE(world->Start("Arena_2_2"));
    world->Step();
    ASSERT_NE(world->battle(), nullptr);
    // Known figures for the payout: the 37 coins must reach the profile after the offer is
    // declined, and the menu must still show 37 at the end, as the second battle adds none.
    User()->Info->Kills = 4;
    User()->Info->Coins = 37;
    User()->Die(nullptr);
    const auto& flow = Battle().flow;
    ASSERT_TRUE(StepUntil([&] { return flow.revive.controller->isShowing(); }, 2.5));
    ASSERT_TRUE(flow.revive.decline->Press());
    ASSERT_TRUE(flow.result.controller->isShowing());
    EXPECT_EQ(prefs().GetCoins(), 37);
    EXPECT_EQ(prefs().GetRankProgress(), 60);
    EXPECT_EQ(QuestManager::Instance().QuestStats().deathMatchPlayed, 1);

    // Kept only to be compared, never followed after the restart. It tells the new battle from the
    // old one, since battle() is set in both.
    const GameController* first = flow.controller;
    ASSERT_TRUE(flow.result.restart->Press());
    EXPECT_EQ(prefs().GetDeathMatchCount(), 1);
    ASSERT_TRUE(StepUntil(
        [&] { return world->battle() && world->battle()->flow.controller != first && User(); },
        5.0))
        << "a new battle behind the loading screen";
    world->Step();
    // `flow` belongs to the battle that was left, so the new one needs its own reference.
    const auto& again = Battle().flow;
    EXPECT_EQ(again.top.coins->text, "0") << "a fresh battle";
    User()->Die(nullptr);
    ASSERT_TRUE(StepUntil([&] { return again.revive.controller->isShowing(); }, 2.5));
    ASSERT_TRUE(again.revive.decline->Press());
    ASSERT_TRUE(again.result.home->Press());
    ASSERT_TRUE(StepUntil([&] { return world->menu() != nullptr; }, 3.0));
    world->Step();
    EXPECT_EQ(world->menu()->coinsValue->text, "37");
}

TEST_F(BattleFlowWorldTest, TheReviveOfferPlaysAVideoAndTheUserFightsOnOnce) {
    prefs().SetFirstLaunch(false);  // consented: the desktop ads load
    // The fixture built its world before the setting above was changed, so a new one replaces it
    // before Start.
    world = std::make_unique<GameWorld>(BattleContent::Load());
    ASSERT_TRUE(world->Start("Arena_1_1"));
    // The condition never holds, so this simply runs the full 1.5 seconds, and the result is of no
    // interest.
    StepUntil([] { return false; }, 1.5);  // the ad service starts and loads its videos
    ASSERT_NE(world->battle(), nullptr);
    const auto& flow = Battle().flow;
    User()->Die(nullptr);
    ASSERT_TRUE(StepUntil([&] { return flow.revive.controller->isShowing(); }, 2.5));
    ASSERT_TRUE(flow.revive.revive->Press());
    ASSERT_TRUE(StepUntil([&] { return !User()->IsDead; }, 3.0)) << "revived by the video";
    EXPECT_TRUE(world->arena().arena()->Revived());
    const auto watched = analytics->EventsNamed("video_ads_started");
    // Has to stop the test here, because back() on an empty list is undefined.
    ASSERT_FALSE(watched.empty());
    EXPECT_EQ(*watched.back().Find("placement"), AnalyticsEvent::Value(std::string("revive")));

    User()->Die(nullptr);
    ASSERT_TRUE(StepUntil([&] { return flow.result.controller->isShowing(); }, 2.5));
    EXPECT_FALSE(flow.revive.controller->isShowing()) << "no second offer";
}

TEST_F(BattleFlowWorldTest, AZoneRunCarriesTheCombatantOverTheIslandToTheZoneNotice) {
    // The mode and the league run are set before Start, so the first scene already opens as a
    // league battle. The fixture puts the mode back to DeathMatch afterwards.
    ArenaController::mode = Mode::League;
    LeagueManager& league = LeagueManager::Instance();
    league.SetActiveZone(0);
    league.PrepareForBattle();
    ASSERT_TRUE(world->Start("Arena_1_1"));
    ASSERT_TRUE(NextBattle("Arena_1_1"));
    // Shares ownership, so the object outlives the scene it came from and can be compared by
    // address in the next ones.
    const std::shared_ptr<PlayerInfo> carried = User()->Info;

    // Each pass clears the current stage and ends in `next`: the first goes from Arena_1_1 to
    // Arena_1_2, the second on to Arena_1_3. That third stage is cleared after the loop.
    for (const char* next : {"Arena_1_2", "Arena_1_3"}) {
        SCOPED_TRACE(next);
        ASSERT_TRUE(ClearStage());
        EXPECT_TRUE(User()->IsDancig);
        StageIndicator* flags = Battle().hud.stageIndicator;
        // The flags must be seen up before they are awaited down; otherwise the second wait would
        // hold at once, before they had appeared.
        ASSERT_TRUE(StepUntil([&] { return flags->isShowing(); }, 2.5)) << "on the island";
        ASSERT_TRUE(StepUntil([&] { return !flags->isShowing(); }, 2.5));
        EXPECT_FALSE(User()->IsDancig) << "the dance ends with the flags";
        Battle().arena.bonusIsland->NextStageAction();  // the user walks into the portal
        ASSERT_TRUE(NextBattle(next));
        EXPECT_EQ(User()->Info, carried) << "the same combatant goes on";
    }
    const int kills = carried->Kills;
    EXPECT_GT(kills, 0);

    ASSERT_TRUE(ClearStage()) << world->activeScene() << " spawned "
                              << world->arena().arena()->PlayersSpawned() << " killed "
                              << world->arena().arena()->KilledPlayers() << " alive "
                              << world->arena().arena()->AlivePlayersCount();
    const auto& flow = Battle().flow;
    GameResultController& result = *flow.result.controller;
    ASSERT_TRUE(StepUntil([&] { return result.isShowing(); }, 2.5));
    EXPECT_EQ(league.LastStatus(), LeagueStatus::NextZone);
    EXPECT_FALSE(result.rankAndButtons->activeSelf());
    EXPECT_TRUE(result.zoneCompleted->isShowing());
    // The result opens with the zone notice alone; the buttons follow later, and Continue is
    // pressed only once they are there.
    ASSERT_TRUE(StepUntil([&] { return result.rankAndButtons->activeSelf(); }, 3.5));
    // The profile started fresh, so a payment after an earlier stage would make this sum larger
    // than the carried coins.
    EXPECT_EQ(prefs().GetCoins(), carried->Coins) << "the run's coins are paid once, at its end";
    EXPECT_EQ(prefs().GetZone(), 1);
    ASSERT_TRUE(flow.result.continueButton->Press());
    ASSERT_TRUE(StepUntil([&] { return world->menu() != nullptr; }, 3.0));
    EXPECT_TRUE(league.ShowLeagueSelection());
}

}  // namespace
}  // namespace ab
