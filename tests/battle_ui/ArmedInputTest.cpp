// Offers and results take no input that was already down when they opened: a key, controller
// button, stick or finger held across the opening does nothing, and once let go a new press
// does what it should. Each row opens one screen of the battle flow over a held input.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BattleFlowFixture.h"
#include "battle_ui/BonusAdsOfferController.h"
#include "battle_ui/GameController.h"
#include "battle_ui/GameResultController.h"
#include "battle_ui/LevelUpKeys.h"
#include "battle_ui/RankUpController.h"
#include "battle_ui/ReviveController.h"
#include "league/BonusIsland.h"
#include "league/LeagueManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/RectTransform.h"

namespace ab {
namespace {

using test::BattleFlowTest;

// One way of pressing: held down or let go.
struct Input {
    const char* name;
    std::function<void(InputState&, bool down)> set;
};

const Input kEnter{"Enter", [](InputState& s, bool d) { s.SetKey(Key::Enter, d); }};
const Input kSpace{"Space", [](InputState& s, bool d) { s.SetKey(Key::Space, d); }};
const Input kEscape{"Escape", [](InputState& s, bool d) { s.SetKey(Key::Escape, d); }};
const Input kPadA{"pad A", [](InputState& s, bool d) { s.SetPadButton(PadButton::A, d); }};
const Input kPadB{"pad B", [](InputState& s, bool d) { s.SetPadButton(PadButton::B, d); }};
const Input kOne{"1", [](InputState& s, bool d) { s.SetKey(Key::Num1, d); }};

enum class Screen { Revive, PerkOffer, Result, RankUp, LevelUp };

struct Case {
    const char* name;
    Screen screen;
    Input input;
    // Enter, Space and A press only once a navigation key has shown the focus: the new press
    // comes after one.
    bool afterArrow;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class ArmedInputTest : public BattleFlowTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        BattleFlowTest::SetUp();
        if (GetParam().screen == Screen::PerkOffer) {
            ArenaController::mode = Mode::League;
            LeagueManager::Instance().SetActiveZone(0);
            LeagueManager::Instance().PrepareForBattle();
        }
        Load();
        // The windowed game's card keys (1, 2, 3), as the game dresses the panel.
        if (GetParam().screen == Screen::LevelUp)
            LevelUpKeys::Install(*engine, *upgrades, controls.router, false);
    }
    void Open(Screen screen) {
        switch (screen) {
            case Screen::Revive:
                UserDies();
                ASSERT_TRUE(flow.revive.controller->isShowing());
                break;
            case Screen::PerkOffer:
                arena()->BonusIsland()->VendorOfferAction(VendorType::Perk);
                ASSERT_TRUE(flow.perk.controller->isShowing());
                break;
            case Screen::Result:
                flow.controller->ShowResultScreen(false);
                ASSERT_TRUE(flow.result.controller->isShowing());
                break;
            case Screen::RankUp:
                flow.rankUp.controller->Show();
                ASSERT_TRUE(flow.rankUp.controller->isShowing());
                break;
            case Screen::LevelUp:
                info().AvailableUpgrades = 1;
                Frames(1);  // the battle flow opens the offer
                ASSERT_TRUE(upgrades->IsShown());
                break;
        }
    }
    // Whether the screen did what the input asks of it.
    bool Answered(Screen screen) const {
        switch (screen) {
            case Screen::Revive:  // revived (videos succeed at once here) or declined
                return !flow.revive.controller->isShowing();
            case Screen::PerkOffer:
                return !flow.perk.controller->isShowing();
            case Screen::Result:  // home, restart or the double reward's video
                return !fade->screenToLoad.empty() || loading->gameObject().activeSelf() ||
                       !flow.result.controller->AllowExtraReward;
            case Screen::RankUp:
                return !flow.rankUp.controller->isShowing();
            case Screen::LevelUp:
                return !upgrades->IsShown();
        }
        return false;
    }
};

TEST_P(ArmedInputTest, AnInputHeldAcrossTheOpeningDoesNothingAndANewPressWorks) {
    const Case& c = GetParam();
    InputState& s = input.state();
    c.input.set(s, true);
    Frames(1);
    Open(c.screen);
    if (HasFatalFailure()) return;
    Run(0.5);  // held on: no repeats, and the held press is not taken late
    EXPECT_FALSE(Answered(c.screen)) << c.input.name << " held from before";
    c.input.set(s, false);
    Frames(1);
    EXPECT_FALSE(Answered(c.screen)) << "letting it go presses nothing";
    if (c.afterArrow) Tap(Key::Down);
    c.input.set(s, true);
    Frames(1);
    c.input.set(s, false);
    Frames(1);
    EXPECT_TRUE(Answered(c.screen)) << "a new " << c.input.name;
}

INSTANTIATE_TEST_SUITE_P(OffersAndResults, ArmedInputTest,
                         ::testing::Values(Case{"ReviveSpace", Screen::Revive, kSpace, true},
                                           Case{"RevivePadA", Screen::Revive, kPadA, true},
                                           Case{"ReviveEscape", Screen::Revive, kEscape, false},
                                           Case{"PerkOfferEnter", Screen::PerkOffer, kEnter, true},
                                           Case{"PerkOfferPadB", Screen::PerkOffer, kPadB, false},
                                           Case{"ResultSpace", Screen::Result, kSpace, true},
                                           Case{"ResultEscape", Screen::Result, kEscape, false},
                                           Case{"RankUpEnter", Screen::RankUp, kEnter, false},
                                           Case{"RankUpEscape", Screen::RankUp, kEscape, false},
                                           Case{"LevelUpCardKey", Screen::LevelUp, kOne, false}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

// Without a navigation key Space, the attack, never presses the revive offer's video, however
// often it is pressed; and a stick pushed through the opening shows no focus until it has come
// back and been pushed again.
TEST_F(BattleFlowTest, MashedAttacksAndAHeldStickNeverStartTheReviveVideo) {
    Load();
    InputState& s = input.state();
    s.SetPadAxis(PadAxis::LeftY, 1.f);
    Frames(1);
    UserDies();
    const FocusGroup* focus = flow.revive.controller->GetComponent<FocusGroup>();
    ASSERT_NE(focus, nullptr);
    for (int i = 0; i < 10; ++i) {
        Tap(Key::Space);
        s.TapPadButton(PadButton::A);
        Frames(3);
    }
    EXPECT_TRUE(flow.revive.controller->isShowing());
    EXPECT_TRUE(user()->IsDead);
    EXPECT_FALSE(focus->showsFocus()) << "the held stick outlined a button";
    s.SetPadAxis(PadAxis::LeftY, 0.f);
    Frames(1);
    s.SetPadAxis(PadAxis::LeftY, 1.f);
    Frames(1);
    EXPECT_TRUE(focus->showsFocus()) << "a new push shows the focus";
}

// The vendor's Watch video tapped in the same frame as Escape: the waiting panel the tap opened
// does not take that Escape (which belonged to the offer under it) and waits for the video.
TEST_F(BattleFlowTest, ThePressThatOpensTheVideoWaitDoesNotCancelIt) {
    ArenaController::mode = Mode::League;
    LeagueManager::Instance().SetActiveZone(0);
    LeagueManager::Instance().PrepareForBattle();
    Load();
    LaunchAds(DesktopAdMode::None);  // the video never comes
    arena()->BonusIsland()->VendorOfferAction(VendorType::Perk);
    ASSERT_TRUE(flow.perk.controller->isShowing());
    const std::optional<UiRect> watch =
        flow.perk.accept->GetComponent<RectTransform>()->ScreenRect();
    ASSERT_TRUE(watch);
    InputState& s = input.state();
    s.PointerDown(3, watch->center());
    s.PointerUp(3, watch->center());
    s.TapKey(Key::Escape);
    Frames(1);
    const GameObject& waiting = flow.perk.controller->adsLoader->gameObject();
    EXPECT_TRUE(waiting.activeSelf()) << "the same frame's Escape gave the video up";
    Run(0.5);
    Tap(Key::Escape);
    EXPECT_FALSE(waiting.activeSelf()) << "a new Escape gives it up";
    EXPECT_TRUE(flow.perk.controller->isShowing()) << "and the offer stays";
}

// A finger that went down on the attack button before the offer lifts over its Revive button:
// the tap belongs to the attack button, the offer's video is not started.
TEST_F(BattleFlowTest, AFingerDownBeforeTheReviveOfferDoesNotTapItsButton) {
    Load();
    InputState& s = input.state();
    const std::optional<UiRect> attack =
        controls.attack->GetComponent<RectTransform>()->ScreenRect();
    ASSERT_TRUE(attack);
    s.PointerDown(7, attack->center());
    Frames(1);
    UserDies();
    ASSERT_TRUE(flow.revive.controller->isShowing());
    const std::optional<UiRect> revive =
        flow.revive.revive->GetComponent<RectTransform>()->ScreenRect();
    ASSERT_TRUE(revive);
    s.PointerMove(7, revive->center());
    s.PointerUp(7, revive->center());
    Frames(2);
    EXPECT_TRUE(flow.revive.controller->isShowing());
    EXPECT_TRUE(user()->IsDead);
    s.PointerDown(8, revive->center());
    s.PointerUp(8, revive->center());
    Frames(2);
    EXPECT_FALSE(user()->IsDead) << "a new tap revives";
}

}  // namespace
}  // namespace ab
