/*
 * Runs the whole game headless and presses Escape through its input to see which open panel gives
 * way. A Panel pairs a way to open something with a way to ask whether it shows; Expect opens a
 * stack of them, presses back once and compares each with what should be left. The menu and battle
 * tests feed it stacks in one running world, so what a stack leaves open must be put away before
 * the next. The last test checks that a key ending a nickname edit goes no further.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameWorldFixture.h"
#include "ads_analytics/AdsLoader.h"
#include "app/GameWorld.h"
#include "battle_ui/BonusAdsOfferController.h"
#include "battle_ui/GameController.h"
#include "battle_ui/GameResultController.h"
#include "battle_ui/RankUpController.h"
#include "battle_ui/ReviveController.h"
#include "league/LeagueSelection.h"
#include "menus/MenuController.h"
#include "menus/NotEnoughCoins.h"
#include "menus/RateUsController.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "profile/DailyRewardController.h"
#include "profile/QuestsController.h"

namespace ab {
namespace {

// What is on the screen at once, bottom to top, and what one press of the back key (Escape)
// must do: close the topmost, and only that (or, with nothing open, ask to quit in the menu and
// pause in a battle).
struct Panel {
    // Also the panel's identity: Expect finds the one that should close by comparing this text, so
    // names within a stack must differ.
    const char* name;
    std::function<void()> open;
    std::function<bool()> shown;
};

class EscapeOrderTest : public test::GameWorldFixture {
protected:
    void SetUp() override {
        GameWorldFixture::SetUp();
        // After the fixture has set up the profile and before a test calls Start, so the menu
        // already finds it when it opens.
        prefs().SetFirstLaunch(false);  // no consent panel over what is tried here
    }
    // The second frame lets a late reaction to the same press, such as another panel closing, show
    // before the checks.
    void Back() {
        world->input().TapKey(Key::Escape);
        world->Step();
        world->Step();
    }
    // Opens `stack` bottom to top, presses back once and checks that exactly `closes` went
    // (and, when `opens` is given, that it came up); the others stay.
    void Expect(const std::vector<Panel>& stack, const char* closes, const Panel* opens = nullptr) {
        for (const Panel& p : stack) {
            p.open();
            world->Step();
        }
        // Asked only once the whole stack is open, so a panel that closes the one under it is
        // caught here. A failure leaves Expect but not the test that called it.
        for (const Panel& p : stack)
            ASSERT_TRUE(p.shown()) << p.name << " did not open";
        Back();
        for (const Panel& p : stack) {
            // With no name in `closes` every panel must stay. For {stats, quests} closing
            // "quests", stats must still show and quests must not.
            const bool expectShown = !closes || std::string(p.name) != closes;
            EXPECT_EQ(p.shown(), expectShown)
                << "back with " << stack.back().name << " on top: " << p.name
                << (expectShown ? " closed too" : " stayed");
        }
        if (opens) {
            EXPECT_TRUE(opens->shown()) << opens->name << " did not open";
        }
    }
};

TEST_F(EscapeOrderTest, InTheMenuBackClosesTheTopmostPanelFirst) {
    ASSERT_TRUE(world->Start());
    world->Step();
    const MenuSceneParts& m = *world->menu();
    MenuController* c = m.controller;
    const Panel stats{"stats", [&] { m.stats->Press(); }, [c] { return c->isStatsOpened; }};
    // Shown here means topmost by the menu's own account, so in a stack this panel has to come
    // after any other that TopmostOpenPanel reports.
    const Panel exit{"exit", [&] { m.exit->Press(); },
                     [c] { return c->TopmostOpenPanel() == "exitDialog"; }};
    const Panel modes{"modes", [&] { m.play->Press(); },
                      [c] { return c->modeSelection->activeSelf(); }};
    const Panel league{"league", [c] { c->SelectLeaguePress(true); },
                       [&] { return m.leagueMap->gameObject().activeSelf(); }};
    const Panel quests{"quests", [&] { m.quests->Press(); },
                       [&] { return m.questsPanel->isShowing(); }};
    // Asks for the topmost name as well, yet must hold with the shortage or the video wait open
    // over it: those stacks rely on TopmostOpenPanel not reporting either of them.
    const Panel characters{"characters", [&] { m.characters->Press(); },
                           [c] { return c->TopmostOpenPanel() == "characterSelection"; }};
    const Panel weapons{"weapons", [&] { m.weapons->Press(); },
                        [c] { return c->TopmostOpenPanel() == "weaponSelection"; }};
    // Switched on directly, so the case needs no purchase that the profile can't pay for.
    const Panel shortage{"shortage", [&] { m.notEnoughCoins->gameObject().SetActive(true); },
                         [&] { return m.notEnoughCoins->gameObject().activeSelf(); }};
    const Panel rate{"rate us", [&] { m.rateUs->Show(); },
                     [&] { return m.rateUs->gameObject().activeInHierarchy(); }};
    const Panel waiting{"video wait", [&] { m.adsLoader->gameObject().SetActive(true); },
                        [&] { return m.adsLoader->gameObject().activeSelf(); }};
    const Panel daily{"daily reward", [&] { m.dailyReward->Show(); },
                      [&] { return m.dailyReward->isShowing(); }};

    // The panels are copied into the stack, while `opens` would point at one of the locals above.
    struct Case {
        std::vector<Panel> stack;
        const char* closes;  // none: nothing closes
        const Panel* opens;
    };
    // {stats, exit} presses the stats button, then the exit button, then back once: the dialog
    // must go and the stat list stay. In the daily case nothing may close, so the panel is still
    // up when the clean-up below hides it.
    const Case cases[] = {
        {{stats}, "stats", nullptr},  // the stat list goes before anyone is asked to quit
        {{stats, exit}, "exit", nullptr},
        {{stats, quests}, "quests", nullptr},
        {{modes}, "modes", nullptr},
        {{modes, league}, "league", nullptr},
        {{quests}, "quests", nullptr},
        {{characters}, "characters", nullptr},
        {{characters, shortage}, "shortage", nullptr},  // not the screen under it
        {{weapons, shortage}, "shortage", nullptr},
        {{weapons}, "weapons", nullptr},
        {{exit}, "exit", nullptr},
        {{rate}, "rate us", nullptr},
        {{characters, waiting}, "video wait", nullptr},
        {{daily}, nullptr, nullptr},  // the day's reward waits to be collected
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.stack.back().name);
        Expect(k.stack, k.closes, k.opens);
        // Put the rest away for the next case, top first.
        for (int i = 0; i < 8 && !c->TopmostOpenPanel().empty(); ++i)
            c->Navigate(false);
        // The loop above ends when the menu reports no panel, or after eight calls so that a stuck
        // one can't hang the test. These four are switched off directly, whether or not the case
        // opened them.
        m.notEnoughCoins->gameObject().SetActive(false);
        m.rateUs->gameObject().SetActive(false);
        m.adsLoader->gameObject().SetActive(false);
        m.dailyReward->gameObject().SetActive(false);
        world->Step();
        // Ends the test, since a leftover panel would lie among those of the next case and blur
        // its result.
        ASSERT_EQ(c->TopmostOpenPanel(), "") << "left open after the case";
    }
    // With nothing open back asks to quit.
    Back();
    EXPECT_EQ(c->TopmostOpenPanel(), "exitDialog");
}

TEST_F(EscapeOrderTest, InABattleBackClosesTheTopmostScreenFirstOrPauses) {
    ASSERT_TRUE(world->Start("Arena_1_1"));
    world->Step();
    const BattleSceneParts& b = *world->battle();
    const BattleFlowBuilder::Flow& f = b.flow;
    // The same call with false closes the menu again, which the test uses further down.
    const Panel pause{"pause", [&] { f.controller->MenuPressed(true); },
                      [&] { return f.menu.menu->activeSelf(); }};
    // The callback ignores the answer: only the closing of the window matters here, not what the
    // player chose.
    const Panel bonus{"bonus", [&] { f.perk.controller->Show([](bool) {}); },
                      [&] { return f.perk.controller->isShowing(); }};
    const Panel revive{"revive", [&] { f.revive.controller->Show([](bool) {}); },
                       [&] { return f.revive.controller->isShowing(); }};
    const Panel result{"result", [&] { f.result.controller->Show(false, 1, 1, 1); },
                       [&] { return f.result.controller->isShowing(); }};
    const Panel rankUp{"rank up", [&] { f.rankUp.controller->Show(); },
                       [&] { return f.rankUp.controller->isShowing(); }};
    const Panel rate{"rate us", [&] { b.rateUs.controller->Show(); },
                     [&] { return b.rateUs.controller->gameObject().activeInHierarchy(); }};

    Back();
    EXPECT_TRUE(pause.shown()) << "with nothing open back pauses";
    // The same key closes the pause it opened, which also leaves nothing open for the stack that
    // follows.
    Back();
    EXPECT_FALSE(pause.shown());
    Expect({bonus}, "bonus");
    Expect({pause, revive}, "revive");  // the offer over the menu goes first
    // Back took only the revive offer, so the pause menu is still open and has to be closed before
    // the next stack.
    f.controller->MenuPressed(false);
    // The result screen last: it stops the match.
    Expect({result, rankUp, rate}, "rate us");
    // Goes on from what Expect left: the rate window is gone, with the rank-up window still over
    // the result. This press must take the first and spare the second.
    Back();
    EXPECT_FALSE(rankUp.shown()) << "then the rank-up window";
    EXPECT_TRUE(result.shown());
}

TEST_F(EscapeOrderTest, EndingANicknameEditWithEnterOrEscapeDoesNothingElse) {
    ASSERT_TRUE(world->Start());
    world->Step();
    const MenuSceneParts& m = *world->menu();
    InputField* nick = m.nickInput;
    // Taken once for both rounds, so the field must keep its place on the screen between them.
    const UiRect r = *nick->GetComponent<RectTransform>()->ScreenRect();
    for (const Key key : {Key::Enter, Key::Escape}) {
        // With the focus on PLAY, an Enter that got past the field would press it and open the
        // mode selection; a stray Escape would bring up the exit dialog. Either would show in
        // TopmostOpenPanel.
        world->input().TapKey(Key::Tab);  // the focus shows, on PLAY
        world->Step();
        // Down and up within one frame make a click, which moves the focus from PLAY to the field.
        world->input().PointerDown(PointerEvent::kMouse, r.center());
        world->input().PointerUp(PointerEvent::kMouse, r.center());
        world->Step();
        ASSERT_TRUE(nick->isFocused());
        // Typed so that there is a real edit for the key to end.
        world->input().AddText("x");
        world->Step();
        world->input().TapKey(key);
        world->Step();
        world->Step();
        EXPECT_FALSE(nick->isFocused());
        EXPECT_EQ(m.controller->TopmostOpenPanel(), "")
            << "the key ended the edit and neither chose a mode nor asked to quit";
    }
    // Compared with the field rather than a fixed name, so it holds whichever text Escape leaves
    // there: what is shown must be what is saved.
    EXPECT_EQ(prefs().GetNick(), nick->text());
}

}  // namespace
}  // namespace ab
