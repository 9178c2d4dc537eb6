/*
 * Plays the battle flow in a loaded arena scene: the top HUD, the pause menu, revive and loss, the
 * streak banner, the island vendors and portal, restarts, leaving, and the ads in between. A test
 * loads the scene, acts through keys, buttons or direct calls, runs frames where an effect needs
 * time, and then reads widgets, stored counts and recorded analytics events. Mode and league stage
 * are global state that must be set before the load, because the scene is built from them. Each
 * load refills the fixture's flow, so widget pointers have to be taken after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BattleFlowFixture.h"
#include "battle_ui/BonusAdsOfferController.h"
#include "battle_ui/CameraController.h"
#include "battle_ui/GameController.h"
#include "battle_ui/GameResultController.h"
#include "battle_ui/PortalGuide.h"
#include "battle_ui/ReviveController.h"
#include "battle_ui/Summary.h"
#include "league/BonusIsland.h"
#include "league/LeagueManager.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "profile/Preferences.h"
#include "services/EnumHelper.h"
#include "services/Localization.h"

namespace ab {
namespace {

using test::BattleFlowTest;

// Gives null when the event has no such key. The restart test relies on that to show that a death
// match reports no league; elsewhere the result is dereferenced because the key has to be there.
const AnalyticsEvent::Value* Param(const AnalyticsEvent& e, std::string_view key) {
    return e.Find(key);
}
// Keeps the event's own order, so comparing with a literal list checks the order of the parameters
// as well as missing and extra ones.
std::vector<std::string> Keys(const AnalyticsEvent& e) {
    std::vector<std::string> keys;
    for (const auto& p : e.parameters())
        keys.push_back(p.key);
    return keys;
}

TEST_F(BattleFlowTest, TheTopHudFollowsTheUserAndAPendingChoiceOpensTheChooser) {
    Load();
    const auto& top = flow.top;
    EXPECT_FALSE(top.alive->activeSelf()) << "the alive count is a league thing";
    // The kills go straight into the user's record and nobody dies in the arena, which is why the
    // player count below is still 16.
    info().AddKill();
    info().AddKill();  // level 2, one choice pending, one experience towards level 3
    info().AddCoins(12);
    Frames(1);
    EXPECT_EQ(top.level->text, "Level 2");
    EXPECT_EQ(top.kills->text, "2");
    // The 12 coins added above come on top of 50 the user already held.
    EXPECT_EQ(top.coins->text, "62");
    EXPECT_EQ(top.players->text, "16");
    EXPECT_FLOAT_EQ(top.xpBar->value(), info().Xp / 3.f);
    EXPECT_TRUE(upgrades->IsShown()) << "the pending choice opens the chooser";
    // A choice earned by levelling up advances this counter. A vendor's bonus choice does not, as
    // the perk vendor test below checks.
    EXPECT_EQ(upgrades->upgrades, 1);
}

TEST_F(BattleFlowTest, TheBackKeyTogglesTheMenuOnlyWhileTheUserLives) {
    Load();
    GameObject* menu = flow.menu.menu;
    Tap(Key::Escape);
    EXPECT_TRUE(menu->activeSelf());
    Tap(Key::Escape);
    EXPECT_FALSE(menu->activeSelf()) << "Esc closes it again, once";
    flow.top.menuButton->Press();
    EXPECT_TRUE(menu->activeSelf()) << "so does the HUD button";
    flow.menu.resume->Press();
    EXPECT_FALSE(menu->activeSelf());

    // Die is called directly, without the outcome delay that UserDies would run, so the key is
    // tried before the revive offer is due and it is the death itself that must block the menu.
    user()->Die(nullptr);
    Tap(Key::Escape);
    EXPECT_FALSE(menu->activeSelf()) << "nothing while the user is dead";
    // The gamepad's back button is held to the same rule as the Escape key. The press is fed in by
    // hand, so it needs a frame to be read.
    input.state().TapPadButton(PadButton::Back);
    Frames(1);
    EXPECT_FALSE(menu->activeSelf());
}

TEST_F(BattleFlowTest, ARevivedUserWhoDiesAgainGetsTheLossWithoutASecondOffer) {
    Load();
    UserDies();
    ReviveController& offer = *flow.revive.controller;
    ASSERT_TRUE(offer.isShowing());
    EXPECT_EQ(offer.characters->Find("Warrior")->gameObject().activeSelf(), true)
        << "the user's own character is on show";
    EXPECT_FALSE(offer.characters->Find("Knight")->gameObject().activeSelf());
    flow.revive.revive->Press();  // a world without an ad service grants the video at once
    EXPECT_FALSE(offer.isShowing());
    EXPECT_FALSE(user()->IsDead);
    EXPECT_TRUE(arena()->Revived());
    // This flag is what sends the second death straight to the loss: it is cleared once the revive
    // has been used.
    EXPECT_FALSE(flow.controller->allowRevive);

    UserDies();
    EXPECT_FALSE(offer.isShowing());
    EXPECT_TRUE(flow.result.controller->isShowing()) << "straight to the loss";
}

// Both ways of refusing a revive must end alike. The scene is loaded anew for each, so the second
// pass starts with a living user and an unused offer.
TEST_F(BattleFlowTest, DecliningOrLettingTheCountdownRunOutIsTheLoss) {
    for (const bool wait : {false, true}) {
        SCOPED_TRACE(wait ? "countdown ran out" : "declined");
        Load();
        UserDies();
        ASSERT_TRUE(flow.revive.controller->isShowing());
        // The extra 0.1 s carries the run past the end of the countdown, so that frame rounding
        // cannot leave it just short.
        if (wait)
            Run(ReviveController::TotalTime + 0.1);
        else
            flow.revive.decline->Press();
        EXPECT_FALSE(flow.revive.controller->isShowing());
        EXPECT_TRUE(flow.result.controller->isShowing());
        EXPECT_TRUE(user()->IsDead);
    }
}

TEST_F(BattleFlowTest, TheStreakBannerShowsEachKillsEntryThenFades) {
    Load();
    Text* banner = flow.top.streak;
    const std::vector<std::string> entries =
        Localization::Instance().TranslateArray("kill_streaks");
    // The cases below read the entry at index 1, so a list with fewer than two entries would be
    // read past its end.
    ASSERT_GE(entries.size(), 2u);
    const int n = static_cast<int>(entries.size());
    const size_t last = entries.size() - 1;
    struct Case {
        int killsBefore;
        size_t entry;
    };
    // The first kill shows the first entry, the n-th the last, and every later kill the last.
    for (const Case c :
         {Case{0, 0}, Case{1, 1}, Case{n - 1, last}, Case{n, last}, Case{n + 4, last}}) {
        // Kills still holds the count before the new kill and so serves as the index, capped at
        // the last entry. With 4 entries, the counts 0, 1, 3, 4 and 8 show entries 0, 1, 3, 3 and
        // 3.
        info().Kills = c.killsBefore;
        flow.controller->ShowStreak(info());
        EXPECT_EQ(banner->text, entries[c.entry]) << "after " << c.killsBefore << " kills";
    }
    // A real kill by the user reaches the banner and the feed.
    info().Kills = 0;
    Player* bot = Bot();
    ASSERT_NE(bot, nullptr);
    // No frame is run before the checks: banner and feed are updated within the call. Entry 0 also
    // shows that the streak is chosen from the count before this kill.
    bot->Die(user());
    EXPECT_EQ(banner->text, entries[0]);
    EXPECT_EQ(flow.hud.summary->transform().childCount(), 1);

    EXPECT_TRUE(banner->gameObject().activeSelf());
    // With a hold of one second, the checks fall at about 0.95 s, 1.45 s and 2.05 s after the
    // kill: fully opaque, partly faded and hidden.
    Run(GameController::kStreakHoldSeconds - 0.05);
    EXPECT_FLOAT_EQ(banner->color.a, 1.f) << "it holds a second";
    Run(0.5);
    EXPECT_LT(banner->color.a, 0.6f);
    EXPECT_GT(banner->color.a, 0.f);
    Run(0.6);
    EXPECT_FALSE(banner->gameObject().activeSelf()) << "gone once faded out";
}

TEST_F(BattleFlowTest, AStreakDuringTheLastOnesFadeHoldsItsFullSecond) {
    Load();
    Text* banner = flow.top.streak;
    flow.controller->ShowStreak(info());
    // The second streak comes at 1.8 s and is checked at 2.3 s, when the first one's fade would
    // already have hidden the banner. Full opacity there means that the new streak restarted the
    // hold and dropped the old fade.
    Run(1.8);  // well into the fade
    info().Kills = 1;
    flow.controller->ShowStreak(info());
    Run(0.5);
    EXPECT_TRUE(banner->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(banner->color.a, 1.f);
}

// The level-up cards cover the battle: a streak banner waits behind them, out of sight.
TEST_F(BattleFlowTest, TheStreakBannerHidesWhileTheLevelUpCardsAreShown) {
    Load();
    // The cards hide the banner's parent, not the banner. The banner keeps its own active flag and
    // its timing, and reappears once the parent is shown again.
    const GameObject& holder = flow.top.streak->transform().parent()->gameObject();
    info().AvailableUpgrades = 1;
    Run(0.1);
    ASSERT_TRUE(upgrades->IsShown());
    flow.controller->ShowStreak(info());
    Run(0.1);
    EXPECT_FALSE(holder.activeInHierarchy()) << "the banner over the cards";
    // Picking a card closes the chooser. Only about 0.2 s of the banner's one-second hold has
    // passed at the check below, so it has to be visible again.
    upgrades->Submit(0);
    Run(0.1);
    EXPECT_TRUE(holder.activeInHierarchy());
    EXPECT_TRUE(flow.top.streak->gameObject().activeSelf()) << "still within its hold";
}

// The bonus island of a league stage: each vendor's offer once per visit, only when paid.
class IslandTest : public BattleFlowTest {
protected:
    // The base SetUp puts the mode back to death match, so league mode is set after it, and the
    // zone and the run are prepared before the load. The tests then call the island's offer action
    // directly instead of walking the user up to a vendor.
    void SetUp() override {
        BattleFlowTest::SetUp();
        ArenaController::mode = Mode::League;
        LeagueManager::Instance().SetActiveZone(0);
        LeagueManager::Instance().PrepareForBattle();
        Load("Arena_1_1");
        island = arena()->BonusIsland();
        ASSERT_NE(island, nullptr);
        ASSERT_TRUE(island->VendorOfferAction);
    }
    BonusIsland* island = nullptr;
};

TEST_F(IslandTest, APerkVendorIsInertAfterOneUseWhileTheHealerStillServes) {
    EXPECT_TRUE(flow.top.alive->activeSelf());
    BonusAdsOfferController& perk = *flow.perk.controller;
    BonusAdsOfferController& heal = *flow.heal.controller;

    island->VendorOfferAction(VendorType::Perk);
    ASSERT_TRUE(perk.isShowing());
    // Declining must not use up the vendor; only a bonus that was granted does.
    flow.perk.decline->Press();
    EXPECT_FALSE(perk.isShowing());
    island->VendorOfferAction(VendorType::Perk);
    EXPECT_TRUE(perk.isShowing()) << "a declined offer comes again";

    flow.perk.accept->Press();
    EXPECT_FALSE(perk.isShowing());
    EXPECT_EQ(info().AvailableUpgrades, 1) << "one extra choice";
    // The chooser is already open with no frame run in between, so accepting opens it at once
    // instead of leaving it to the next update.
    EXPECT_TRUE(upgrades->IsShown());
    EXPECT_FALSE(upgrades->isAbility) << "a perk offer";
    EXPECT_EQ(upgrades->upgrades, 0) << "outside the ability rhythm";

    island->VendorOfferAction(VendorType::Perk);
    EXPECT_FALSE(perk.isShowing()) << "the perk vendor has given its bonus";

    // Half the health is taken away first, because a heal on an unhurt user would change nothing
    // and the check for full health would prove nothing.
    info().TakeDamage(info().Health / 2);
    island->VendorOfferAction(VendorType::Heal);
    ASSERT_TRUE(heal.isShowing());
    flow.heal.accept->Press();
    EXPECT_EQ(info().CurrentHealth, static_cast<float>(info().Health));
    // The healer is used up by its own bonus, apart from the perk vendor: it still served after
    // the perk was taken, and stops only now.
    island->VendorOfferAction(VendorType::Heal);
    EXPECT_FALSE(heal.isShowing());
}

// On the island nobody else is left: the count of those standing gives way to the portal
// under it; once the flags are gone the camera brings the portal into view and an arrow points
// into it until the user gets there.
TEST_F(IslandTest, ArrivingShowsTheWayIntoThePortal) {
    // The user walks by a navigation agent, so Warp moves agent and object together. It returns
    // false if the spot cannot be reached on the mesh, and the rest of the test would then mean
    // nothing.
    ASSERT_TRUE(user()->Agent->Warp(island->Spawn()));
    Frames(1);
    CameraController* follow = scene.camera->GetComponent<CameraController>();
    ASSERT_NE(follow, nullptr);
    // Subtracting the user's position and the fixed follow offset from the camera's leaves only
    // the shift towards the portal. Height is left out, so the result is a distance along the
    // ground, zero while the camera merely follows.
    const auto lookAhead = [&] {
        const Vec3 d =
            scene.camera->transform().position() - user()->transform().position() - follow->offset;
        return std::sqrt(d.x * d.x + d.z * d.z);
    };
    EXPECT_LT(lookAhead(), 0.01f) << "in the arena the camera follows the user only";
    flow.controller->ShowStageIndicators();
    EXPECT_FALSE(flow.top.alive->activeSelf());
    PortalGuide* guide = flow.hud.portalGuide;
    ASSERT_NE(guide, nullptr);
    EXPECT_FALSE(guide->isPointing()) << "not over the stage flags";
    // This ends about 0.1 s after the flags do: the arrow is already up, while the camera has only
    // begun its glide and must be less than a metre along.
    Run(2.1);  // the flags' two seconds
    EXPECT_TRUE(guide->isPointing());
    EXPECT_LT(lookAhead(), 1.f) << "the view glides over, it does not jump";
    // A further second lets the glide settle before its final distance is measured.
    Run(1.0);
    const Vec3 toPortal = guide->transform().position() - user()->transform().position();
    const Vec3 ahead =
        scene.camera->transform().position() - user()->transform().position() - follow->offset;
    const float apart = std::sqrt(toPortal.x * toPortal.x + toPortal.z * toPortal.z);
    // The shift is a share of the distance to the portal, up to a cap. With a share of one half, a
    // portal 4 m away asks for 2 m, unless the cap is lower.
    EXPECT_NEAR(
        lookAhead(),
        std::min(apart * CameraController::kKeepInViewShare, CameraController::kMaxLookAheadMeters),
        0.05f)
        << "half way to the portal, at most the most it looks ahead";
    // The distance alone would also fit a shift the wrong way. A positive dot product on the
    // ground plane shows that the camera moved to the portal's side.
    EXPECT_GT(ahead.x * toPortal.x + ahead.z * toPortal.z, 0.f) << "towards the portal";
    // Half a metre beside the portal already counts as having arrived; the user need not stand on
    // its exact centre.
    user()->transform().SetPosition(guide->transform().position() + Vec3{0.5f, 0, 0});
    Frames(2);
    EXPECT_FALSE(guide->isPointing()) << "gone once the user stands at the portal";
}

TEST_F(IslandTest, ThePortalLoadsTheNextArenaWithoutCountingABattle) {
    // The run is moved on by hand first, since the portal's action loads whatever stage is
    // current. From the first arena of zone 1 this gives Arena_1_2.
    LeagueManager::Instance().NextStage();
    const int battles = prefs().GetLeagueCount();
    island->NextStageAction();
    EXPECT_TRUE(loading->gameObject().activeSelf()) << "through the loading screen";
    EXPECT_EQ(loading->screenName, "Arena_1_2");
    EXPECT_EQ(prefs().GetLeagueCount(), battles);
    // The next arena continues the same run, so it neither adds to the stored count nor reports a
    // new start; that is left to a restart.
    EXPECT_TRUE(analytics->EventsNamed("player_battle_start").empty());
}

TEST_F(BattleFlowTest, ALeagueLeaveReportsTheStageBeingPlayed) {
    ArenaController::mode = Mode::League;
    LeagueManager& league = LeagueManager::Instance();
    // The zone index starts at 0 while scene names and reports count from 1: index 1 is loaded as
    // Arena_2_3 and reported as zone 2. Two steps on from the first arena likewise give arena 3.
    league.SetActiveZone(1);
    league.PrepareForBattle();
    league.NextStage();
    league.NextStage();  // the third arena of zone 2
    Load("Arena_2_3");
    info().AddKill();
    flow.top.menuButton->Press();
    flow.menu.leave->Press();
    const auto finishes = analytics->EventsNamed("player_battle_finish");
    ASSERT_EQ(finishes.size(), 1u);
    const AnalyticsEvent& e = finishes[0];
    EXPECT_EQ(Keys(e),
              (std::vector<std::string>{"game_mode", "time", "ingame_level", "kills", "weapon",
                                        "weapon_level", "skin", "skin_level", "exp", "reward_soft",
                                        "shattered_chest", "damage", "battle_count", "continue",
                                        "result", "account_level", "league", "zone", "arena"}));
    EXPECT_EQ(*Param(e, "league"), AnalyticsEvent::Value(1));
    EXPECT_EQ(*Param(e, "zone"), AnalyticsEvent::Value(2));
    EXPECT_EQ(*Param(e, "arena"), AnalyticsEvent::Value(3));
    EXPECT_EQ(*Param(e, "result"), AnalyticsEvent::Value(std::string("leave")));
    EXPECT_EQ(*Param(e, "exp"), AnalyticsEvent::Value(15));
    // The time must be sent as a whole number, not as a fraction or text.
    EXPECT_TRUE(std::holds_alternative<std::int64_t>(*Param(e, "time")));
    // The last flush has to cover as many events as were recorded in total, so the finish event is
    // sent before the scene is left and nothing is still waiting.
    EXPECT_EQ(analytics->flushes().back(), static_cast<int>(analytics->events().size()));
    EXPECT_EQ(fade->screenToLoad, "MenuScreen") << "home through the fade screen";
    EXPECT_FALSE(flow.result.controller->isShowing()) << "leaving grants nothing";
    EXPECT_EQ(prefs().GetCoins(), 0);
}

TEST_F(BattleFlowTest, RestartCountsTheBattleOfItsModeAndReportsTheStart) {
    struct Case {
        Mode mode;
        std::string scene;
    };
    for (const Case& c : {Case{Mode::DeathMatch, ""}, Case{Mode::League, "Arena_2_1"}}) {
        SCOPED_TRACE(c.scene);
        ArenaController::mode = c.mode;
        LeagueManager& league = LeagueManager::Instance();
        league.SetActiveZone(1);
        league.PrepareForBattle();
        // Only the league case depends on this step: without it the run would already stand at the
        // first arena, and a restart that failed to go back would pass unnoticed.
        league.NextStage();  // a run at the second arena restarts at the first
        Load(c.mode == Mode::League ? "Arena_2_2" : "Arena_1_1");
        // The two counts differ so that raising the wrong one shows up: a league restart must give
        // 5 and a death-match restart 10, both in the stored count and in the report.
        prefs().SetLeagueCount(4);
        prefs().SetDeathMatchCount(9);
        // Drops what was recorded up to now, including the previous pass of the loop, so that the
        // single start event found below can only come from this restart.
        analytics->Clear();
        loading->screenName.clear();
        flow.controller->Restart();
        EXPECT_TRUE(loading->gameObject().activeSelf());
        if (c.mode == Mode::League)
            EXPECT_EQ(loading->screenName, c.scene);
        else
            EXPECT_NE(std::find(LoadingScreen::GameScreens.begin(),
                                LoadingScreen::GameScreens.end(), loading->screenName),
                      LoadingScreen::GameScreens.end())
                << "a random death-match arena: " << loading->screenName;
        const auto starts = analytics->EventsNamed("player_battle_start");
        ASSERT_EQ(starts.size(), 1u);
        const AnalyticsEvent& e = starts[0];
        if (c.mode == Mode::League) {
            EXPECT_EQ(prefs().GetLeagueCount(), 5);
            EXPECT_EQ(*Param(e, "battle_count"), AnalyticsEvent::Value(5));
            EXPECT_EQ(*Param(e, "arena"), AnalyticsEvent::Value(1)) << "the run starts over";
            EXPECT_EQ(*Param(e, "zone"), AnalyticsEvent::Value(2));
            // The league manager carries the user's record from arena to arena. A restart drops
            // it, so kills and upgrades from the abandoned run do not come along.
            EXPECT_EQ(league.PlayerInfo(), nullptr) << "with a fresh combatant";
        } else {
            EXPECT_EQ(prefs().GetDeathMatchCount(), 10);
            EXPECT_EQ(*Param(e, "battle_count"), AnalyticsEvent::Value(10));
            EXPECT_EQ(Param(e, "league"), nullptr);
        }
        EXPECT_EQ(analytics->flushCount() > 0, true);
    }
}

TEST_F(BattleFlowTest, APickedPerkIsReportedAndAnAbilityIsNot) {
    Load();
    info().AddKill();
    info().AddKill();  // level 2: the first offer is of abilities
    Frames(1);
    ASSERT_TRUE(upgrades->IsShown() && upgrades->isAbility);
    upgrades->Submit(0);
    EXPECT_TRUE(analytics->EventsNamed("skill_upgrade").empty());
    // A choice set by hand, without another level gained, brings up perks this time, the kind
    // whose pick is reported.
    info().AvailableUpgrades = 1;
    Frames(1);
    ASSERT_TRUE(upgrades->IsShown());
    ASSERT_FALSE(upgrades->isAbility);
    // The name is read while the offer is still up, before Submit takes the pick, and becomes the
    // value that the event must carry.
    const std::string expected(
        EnumHelper::GetStringValue(upgrades->perks[0]->modificator).value_or("?"));
    upgrades->Submit(0);
    const auto skills = analytics->EventsNamed("skill_upgrade");
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(Keys(skills[0]), (std::vector<std::string>{"game_mode", "skill_name", "ingame_level",
                                                         "battle_count", "account_level"}));
    EXPECT_EQ(*Param(skills[0], "skill_name"), AnalyticsEvent::Value(expected));
    EXPECT_EQ(*Param(skills[0], "game_mode"), AnalyticsEvent::Value(std::string("death_match")));
}

// With the desktop ad service: the placements the flow asks for, and the ways a video fails.
TEST_F(BattleFlowTest, TheFlowAsksForItsInterstitialsAndAFailedVideoChangesNothing) {
    Load();
    LaunchAds(DesktopAdMode::None);
    UserDies();
    // With the ad service in place but no video to show, the press neither revives nor refuses:
    // the countdown stands still until the player gives up waiting.
    flow.revive.revive->Press();
    EXPECT_TRUE(flow.revive.controller->pause) << "waiting for the video";
    GiveUp(flow.revive.controller->adsLoader.get());
    EXPECT_FALSE(flow.revive.controller->pause);
    EXPECT_TRUE(flow.revive.controller->isShowing()) << "the countdown goes on";
    EXPECT_TRUE(user()->IsDead);
    flow.revive.decline->Press();
    ASSERT_TRUE(flow.result.controller->isShowing());
    flow.result.doubleReward->Press();
    GiveUp(flow.result.controller->adsLoader.get());
    // The extra reward may still be asked for, since the failed video did not use it up.
    EXPECT_TRUE(flow.result.controller->AllowExtraReward);
    flow.result.home->Press();
    // The two videos given up above leave no entry here. The single one comes from the home button
    // on the result screen.
    EXPECT_EQ(AdPlacements(), (std::vector<std::string>{"level_finished"}))
        << "no interstitial is loaded: it is only asked for";
    EXPECT_EQ(fade->screenToLoad, "MenuScreen");
}

TEST_F(IslandTest, AFailedBonusVideoLeavesTheOfferOpen) {
    LaunchAds(DesktopAdMode::None);
    island->VendorOfferAction(VendorType::Perk);
    flow.perk.accept->Press();
    GiveUp(flow.perk.controller->adsLoader.get());
    EXPECT_TRUE(flow.perk.controller->isShowing());
    EXPECT_EQ(info().AvailableUpgrades, 0);
    // The vendor's bonus counts as used only once the video has been paid out, so the same offer
    // can be accepted again.
    EXPECT_TRUE(flow.controller->allowBonusPerk);
}

TEST_F(BattleFlowTest, LeavingAsksForTheGoHomeInterstitialThenFadesHome) {
    Load();
    LaunchAds(DesktopAdMode::None);
    flow.top.menuButton->Press();
    flow.menu.leave->Press();
    // Leaving from the pause menu asks under its own placement, not the one used by the result
    // screen's home button.
    EXPECT_EQ(AdPlacements(), (std::vector<std::string>{"go_home"}));
    EXPECT_EQ(fade->screenToLoad, "MenuScreen") << "at once when no interstitial is ready";
}

}  // namespace
}  // namespace ab
