/*
 * Ends a battle on a loaded arena and checks what the result screen does with it: the coins,
 * experience and quest statistics paid into the profile, the labels and buttons, the analytics
 * events, and the notices or windows that follow. A test seeds the profile, loads an arena, writes
 * the battle's numbers into the user's info and calls ShowResultScreen. Payment and events can be
 * checked right after that call, while the rank bar, the rank up window and the fading zone notice
 * need frames to run. League tests must also bring LeagueManager to the wanted arena first,
 * because both the notice and the buttons depend on the stage reached.
 */
#include <gtest/gtest.h>

#include "BattleFlowFixture.h"
#include "battle_ui/GameController.h"
#include "battle_ui/GameResultController.h"
#include "battle_ui/LeagueCompletedController.h"
#include "battle_ui/RankUpController.h"
#include "battle_ui/RankUpWindow.h"
#include "battle_ui/ZoneCompletedController.h"
#include "league/LeagueManager.h"
#include "menus/RateUsController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/RankManager.h"
#include "services/Localization.h"

namespace ab {
namespace {

class GameResultTest : public test::BattleFlowTest {
protected:
    GameResultController& screen() { return *flow.result.controller; }
    // A label that was never set reads "(none)", so a comparison fails with a readable text
    // instead of dereferencing null.
    std::string Shown(const Ref<Text>& text) const { return text ? text->text : "(none)"; }
    // The user's battle: `kills` kills and exactly `coins` coins.
    void Battle(int kills, int coins) {
        info().Kills = kills;
        info().Coins = coins;
        // Damage and chests are the same for every battle, so a test can expect "1234" and "1" on
        // the screen without passing them in.
        info().DamageDone = 1234;
        info().Chests = 1;
    }
    // The extra 0.1 s carries the run past the animation's end, which is when the final rank is
    // shown and the rank up window opens.
    void SettleAnimation() { Run(GameResultController::RankAnimationSeconds + 0.1); }
    // The reported numbers in the order EventsNamed gives them. They are one above the stored
    // rank, so reaching stored rank 5 is reported as 6. std::get throws if the parameter is not an
    // int32, which fails the test.
    std::vector<std::int32_t> RankUps() const {
        std::vector<std::int32_t> out;
        for (const AnalyticsEvent& e : analytics->EventsNamed("rank_up"))
            out.push_back(std::get<std::int32_t>(*e.Find("rank_number")));
        return out;
    }
};

TEST_F(GameResultTest, ADeathMatchLossPaysTheCoinsAndRankExperienceAndDoublingPaysThemAgain) {
    Load();
    Battle(4, 37);
    flow.controller->ShowResultScreen(false);
    ASSERT_TRUE(screen().isShowing());
    EXPECT_EQ(prefs().GetCoins(), 37);
    // A kill is worth 15 experience, so 4 kills make 60. That is short of the 100 the first rank
    // needs, so the whole amount stays as progress. The screen's rank label shows this earned
    // experience, not the rank itself.
    EXPECT_EQ(prefs().GetRankProgress(), 60);
    EXPECT_EQ(Shown(screen().rank), "60");
    EXPECT_EQ(Shown(screen().coins), "37");
    EXPECT_EQ(Shown(screen().kills), "4");
    EXPECT_EQ(Shown(screen().damage), "1234");
    EXPECT_EQ(Shown(screen().chests), "1");
    EXPECT_EQ(Shown(screen().title), "Battle over");
    EXPECT_FALSE(screen().notSaved->activeSelf()) << "a stored payment says nothing more";
    EXPECT_TRUE(screen().homeRestartBtn->activeSelf());
    EXPECT_FALSE(screen().continueBtn->activeSelf());
    EXPECT_TRUE(screen().doubleRewardBtn->activeSelf());
    // A copy taken before the reward is doubled, compared again afterwards to prove that the
    // second payment leaves the quests alone.
    const QuestStats stats = prefs().GetQuestStats();
    EXPECT_EQ(stats.deathMatchPlayed, 1);
    EXPECT_EQ(stats.dominatingCount, 1);
    EXPECT_EQ(stats.kills, 4);
    EXPECT_EQ(stats.bestCoins, 37);

    const auto finishes = analytics->EventsNamed("player_battle_finish");
    ASSERT_EQ(finishes.size(), 1u);
    std::vector<std::string> keys;
    for (const auto& p : finishes[0].parameters())
        keys.push_back(p.key);
    // The comparison is exact, so adding, dropping or reordering a parameter of the event fails
    // here.
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "game_mode", "time", "ingame_level", "kills", "weapon", "weapon_level",
                        "skin", "skin_level", "exp", "reward_soft", "shattered_chest", "damage",
                        "battle_count", "continue", "account_level", "result"}));
    EXPECT_EQ(*finishes[0].Find("result"), AnalyticsEvent::Value(std::string("normal")));
    EXPECT_EQ(*finishes[0].Find("weapon"), AnalyticsEvent::Value(std::string("Common_Sword1")));
    EXPECT_EQ(*finishes[0].Find("exp"), AnalyticsEvent::Value(60));

    flow.result.doubleReward->Press();  // a world without an ad service grants it at once
    // The second payment repeats the first: 37 + 37 = 74 coins and 60 + 60 = 120 experience.
    // Filling the first rank takes 100 of it, which leaves stored rank 1 with 20, while the label
    // still shows the full 120 earned.
    EXPECT_EQ(prefs().GetCoins(), 74);
    EXPECT_EQ(prefs().GetRank(), 1) << "120 experience fill rank 1's 100";
    EXPECT_EQ(prefs().GetRankProgress(), 20);
    EXPECT_EQ(Shown(screen().coins), "74");
    EXPECT_EQ(Shown(screen().rank), "120");
    EXPECT_FALSE(screen().doubleRewardBtn->activeSelf());
    EXPECT_EQ(prefs().GetQuestStats(), stats) << "the quests count a battle once";
    // Called directly because the button is already hidden; the method itself has to refuse a
    // second doubling.
    screen().DoubleReward();
    EXPECT_EQ(prefs().GetCoins(), 74) << "only once";
}

TEST_F(GameResultTest, AFailedDoubleRewardVideoChangesNothing) {
    Load();
    // In this mode no video ever arrives, so the press below leaves the offer waiting until GiveUp
    // ends the wait.
    LaunchAds(DesktopAdMode::None);
    Battle(4, 37);
    flow.controller->ShowResultScreen(false);
    flow.result.doubleReward->Press();
    GiveUp(flow.result.controller->adsLoader.get());
    EXPECT_EQ(prefs().GetCoins(), 37);
    // The button and the flag both survive the failure, so the player can still try for the double
    // reward again.
    EXPECT_TRUE(screen().doubleRewardBtn->activeSelf());
    EXPECT_TRUE(screen().AllowExtraReward);
}

TEST_F(GameResultTest, TheRankBarFillsForOneSecondThenJumpsToTheStoredRank) {
    prefs().SetRank(0);
    prefs().SetRankProgress(40);
    // The manager has to be dropped after the profile is seeded, so that a new instance starts
    // from the stored 40 and not from values read earlier.
    RankManager::ResetInstance();
    Load();
    Battle(6, 0);  // 90 experience: rank 2 with 30
    flow.controller->ShowResultScreen(false);
    // The screen counts ranks from 1 while the profile counts from 0, so stored rank 0 reads "1".
    EXPECT_EQ(Shown(screen().currentRank), "1");
    EXPECT_EQ(Shown(screen().currentRankProgress), "40 / 100");
    EXPECT_FLOAT_EQ(screen().currentRankFill->fillAmount, 0.4f);
    // The future bar shows where the experience will end: 40 + 90 = 130 of 100, cut to a full bar.
    EXPECT_FLOAT_EQ(screen().futureRankFill->fillAmount, 1.f) << "clamped at the end";
    Run(0.5);
    // Halfway through, half of the 90 has been added: 40 + 45 = 85.
    EXPECT_EQ(Shown(screen().currentRankProgress), "85 / 100");
    EXPECT_NEAR(screen().currentRankFill->fillAmount, 0.85f, 0.02f);
    EXPECT_FALSE(flow.rankUp.controller->isShowing());
    SettleAnimation();
    EXPECT_EQ(Shown(screen().currentRank), "2");
    // The total of 130 less the 100 for the first rank leaves 30, and the next rank needs 150, so
    // both bars end at 30 / 150 = 0.2.
    EXPECT_EQ(Shown(screen().currentRankProgress), "30 / 150");
    EXPECT_FLOAT_EQ(screen().currentRankFill->fillAmount, 0.2f);
    EXPECT_FLOAT_EQ(screen().futureRankFill->fillAmount, 0.2f);
    EXPECT_TRUE(flow.rankUp.controller->isShowing());
}

TEST_F(GameResultTest, NoKillsPayNoExperienceAndTheBarStandsStill) {
    prefs().SetRankProgress(40);
    RankManager::ResetInstance();
    Load();
    Battle(0, 0);
    flow.controller->ShowResultScreen(false);
    Run(0.5);
    // Checked in the middle as well as at the end, since a bar that moved and came back would pass
    // a check at the end alone.
    EXPECT_EQ(Shown(screen().currentRankProgress), "40 / 100");
    SettleAnimation();
    EXPECT_EQ(Shown(screen().currentRankProgress), "40 / 100");
    EXPECT_FALSE(screen().animating());
    EXPECT_FALSE(flow.rankUp.controller->isShowing());
    EXPECT_TRUE(RankUps().empty());
}

TEST_F(GameResultTest, TwoRanksAtOnceReportBothHighestFirstAndOpenTheWindowOnce) {
    prefs().SetRank(3);
    RankManager::ResetInstance();
    Load();
    Battle(37, 0);  // 555 experience: 250 + 300 and 5 left, rank 5
    flow.controller->ShowResultScreen(false);
    // The events go out with the payment, before any frame of the animation has run.
    EXPECT_EQ(RankUps(), (std::vector<std::int32_t>{6, 5}));
    EXPECT_EQ(prefs().GetRank(), 5);
    EXPECT_EQ(prefs().GetRankProgress(), 5);
    // Just short of the one second animation, so the window must still be closed although the new
    // rank is already stored.
    Run(0.9);
    EXPECT_FALSE(flow.rankUp.controller->isShowing()) << "only at the end of the animation";
    SettleAnimation();
    ASSERT_TRUE(flow.rankUp.controller->isShowing());
    flow.rankUp.controller->Close();
    // Longer than a whole animation, so a second window for the second rank would have had time to
    // open.
    Run(1.5);
    EXPECT_FALSE(flow.rankUp.controller->isShowing()) << "once";
    EXPECT_EQ(RankUps().size(), 2u);
}

TEST_F(GameResultTest, TheRankUpWindowListsWhatTheNewRankUnlocks) {
    prefs().SetRank(1);
    prefs().SetRankProgress(140);
    RankManager::ResetInstance();
    Load();
    Battle(1, 0);  // rank 2: "Musketeer" and "Axe"
    // One kill adds 15 to the 140, and 155 passes the 150 this rank needs. The stored rank becomes
    // 2, which the window shows as 3.
    flow.controller->ShowResultScreen(false);
    SettleAnimation();
    RankUpWindow* window = flow.rankUp.controller->shownWindow();
    ASSERT_EQ(window, flow.rankUp.withRewards);
    EXPECT_EQ(window->rankValue->text, "3");
    std::vector<std::string> shown;
    // Inactive cells are skipped, so the list holds what the player sees, in the order of the
    // children.
    for (Transform* cell : window->rewards->children())
        if (cell->gameObject().activeSelf()) shown.push_back(cell->gameObject().name());
    EXPECT_EQ(shown, (std::vector<std::string>{"Axe", "Musketeer"}));
    const Transform* axe = window->rewards->Find("Axe");
    EXPECT_EQ(axe->Find("Body/Quality")->gameObject().GetComponent<Text>()->text, "Rare");
    // Each item by its shown name and its own picture, never its record name or a silhouette.
    EXPECT_EQ(axe->Find("Body/Name")->gameObject().GetComponent<Text>()->text, "Battle axe");
    EXPECT_EQ(axe->Find("Body/Icon")->gameObject().GetComponent<Image>()->sprite, "Items/Axe");
    const Transform* musketeer = window->rewards->Find("Musketeer");
    EXPECT_EQ(musketeer->Find("Body/Icon")->gameObject().GetComponent<Image>()->sprite,
              "Items/Musketeer");
}

TEST_F(GameResultTest, ARankWithNothingNewOpensThePlainWindowAndClosingMayAskForARating) {
    prefs().SetRank(18);  // rank 19 unlocks nothing
    RankManager::ResetInstance();
    Load();
    Battle(67, 0);  // 1005 of 1000
    flow.controller->ShowResultScreen(false);
    SettleAnimation();
    EXPECT_EQ(flow.rankUp.controller->shownWindow(), flow.rankUp.noRewards);
    EXPECT_EQ(flow.rankUp.noRewards->rankValue->text, "20");
    // The prompt must be closed beforehand, or the check after Close would not show that closing
    // the window opened it.
    ASSERT_FALSE(rateUs->gameObject().activeSelf());
    flow.rankUp.controller->Close();
    EXPECT_FALSE(flow.rankUp.controller->isShowing());
    EXPECT_TRUE(rateUs->gameObject().activeSelf()) << "rank 20 may be asked for a rating";
}

// League results: the notices, the buttons after a win, the fail counter.
class LeagueResultTest : public GameResultTest {
protected:
    // Clears the arenas of a zone run up to its last one, in `league` (0..2), zone `zone`.
    void AtLastArena(int league, int zone) {
        // The mode and the league position are set before Load, which needs the active arena they
        // lead to.
        ArenaController::mode = Mode::League;
        LeagueManager& m = LeagueManager::Instance();
        m.SetActiveLeague(league);
        for (int z = 0; z < zone; ++z) {
            m.SetActiveZone(z);
            m.PrepareForBattle();
            for (int a = 0; a < LeagueManager::ArenasPerZone; ++a)
                m.NextStage();
        }
        m.SetActiveZone(zone);
        m.PrepareForBattle();
        // Two stages on from the zone's first arena is its third and last, so the caller's next
        // NextStage gives NextZone or Completed.
        m.NextStage();
        m.NextStage();
        Load(m.ActiveArena());
    }
    // Summed over the zones, so a test need not know which zone's counter was raised.
    int FailsTotal() {
        int total = 0;
        for (int f : prefs().GetCurrentZoneFails())
            total += f;
        return total;
    }
};

TEST_F(LeagueResultTest, AZoneWinHidesTheRankGroupWhileTheNoticeShowsThenOffersToContinue) {
    AtLastArena(0, 1);
    // A win moves the league on before the result screen is shown; the screen then reports the
    // stage just reached.
    ASSERT_EQ(LeagueManager::Instance().NextStage(), LeagueStatus::NextZone);
    flow.controller->ShowResultScreen(true);
    EXPECT_EQ(Shown(screen().title), "Victory!");
    EXPECT_FALSE(screen().rankAndButtons->activeSelf());
    ZoneCompletedController& notice = *screen().zoneCompleted;
    EXPECT_TRUE(notice.isShowing());
    EXPECT_EQ(notice.notice->text, Localization::Instance().Translate("tundra_opened"));
    // The notice closes by itself after its hold and fade times, and only then does the rank group
    // come back.
    Run(ZoneCompletedController::kHoldSeconds + ZoneCompletedController::kFadeSeconds + 0.1);
    EXPECT_FALSE(notice.isShowing());
    EXPECT_TRUE(screen().rankAndButtons->activeSelf());
    EXPECT_TRUE(screen().continueBtn->activeSelf());
    EXPECT_FALSE(screen().homeRestartBtn->activeSelf());
    flow.result.continueButton->Press();
    EXPECT_EQ(fade->screenToLoad, "MenuScreen");
}

TEST_F(LeagueResultTest, TheLastZoneOfTheThirdLeagueShowsTheGoldCupOverTheRankGroup) {
    AtLastArena(2, 4);
    ASSERT_EQ(LeagueManager::Instance().NextStage(), LeagueStatus::Completed);
    flow.controller->ShowResultScreen(true);
    LeagueCompletedController& notice = *flow.result.leagueCompleted;
    ASSERT_TRUE(notice.isShowing());
    EXPECT_EQ(notice.notice->text, Localization::Instance().Translate("gold_league_passed"));
    EXPECT_EQ(notice.cup->sprite, notice.gold);
    EXPECT_TRUE(screen().rankAndButtons->activeSelf()) << "not hidden under the notice";
    // The rank group stays visible here, so the continue button is what is held back until the
    // notice is closed.
    EXPECT_FALSE(screen().continueBtn->activeSelf());
    flow.result.leagueClose->Press();
    EXPECT_FALSE(notice.isShowing());
    EXPECT_TRUE(screen().continueBtn->activeSelf());
}

TEST_F(LeagueResultTest, EveryLeagueResultRaisesOneFailCounter) {
    for (const bool win : {false, true}) {
        SCOPED_TRACE(win ? "won" : "lost");
        AtLastArena(0, 0);
        // Both rounds share one profile, so the counter is compared with its value just before the
        // result, and the battle count below grows from 1 to 2.
        const int before = FailsTotal();
        if (win) LeagueManager::Instance().NextStage();
        flow.controller->ShowResultScreen(win);
        EXPECT_EQ(FailsTotal(), before + 1);
        // Events pile up over the two rounds; the last one belongs to this result.
        const auto finish = analytics->EventsNamed("player_battle_finish").back();
        EXPECT_EQ(*finish.Find("result"), AnalyticsEvent::Value(std::string(win ? "win" : "lose")));
        // Still the third arena after a win, although NextStage has already moved the league on.
        EXPECT_EQ(*finish.Find("arena"), AnalyticsEvent::Value(3));
        EXPECT_EQ(prefs().GetQuestStats().battleRoyalePlayed, win ? 2 : 1);
    }
}

TEST_F(GameResultTest, APaymentTheStoreRefusesKeepsNoPartOfIt) {
    prefs().SetCoins(500);
    prefs().SetRankProgress(10);
    RankManager::ResetInstance();
    CurrencyManager::ResetInstance();
    Load();
    Battle(4, 37);
    // Writes fail only during the payment itself: the seeded values above are stored normally, and
    // the store works again before the checks.
    store->SetFailWrites(true);
    flow.controller->ShowResultScreen(false);
    store->SetFailWrites(false);
    EXPECT_EQ(prefs().GetCoins(), 500);
    EXPECT_EQ(prefs().GetRankProgress(), 10);
    EXPECT_EQ(prefs().GetQuestStats(), QuestStats{});
    // The managers keep their own copy of the amounts, so they are checked apart from the profile:
    // a refused payment must not leave 537 coins in memory.
    EXPECT_EQ(CurrencyManager::Instance().Coins(), 500) << "memory matches the store again";
    EXPECT_EQ(RankManager::Instance().Progress(), 10);
    EXPECT_TRUE(RankUps().empty());
    ASSERT_TRUE(screen().notSaved);
    EXPECT_TRUE(screen().notSaved->activeSelf()) << "the player is told the reward was not kept";
}

}  // namespace
}  // namespace ab
