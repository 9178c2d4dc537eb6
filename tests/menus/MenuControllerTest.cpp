/*
 * Builds the main menu over a test profile and works it as a user would, with button presses, the
 * back key and an edited name field, then checks which panels are open, what was stored and what
 * was reported. Build() stands for a start of the menu, so tests write the stored values first and
 * reset the rank manager before building. Changes made after Build() are given frames to reach the
 * texts.
 */
#include <gtest/gtest.h>

#include <regex>

#include "combat/Character.h"
#include "league/LeagueSelection.h"
#include "menus/CharacterSelection.h"
#include "menus/LoadingScreen.h"
#include "menus/MenuController.h"
#include "menus/MenuFixture.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "profile/CurrencyManager.h"
#include "profile/QuestsController.h"

namespace ab {
namespace {

class MenuControllerTest : public test::MenuTest {
protected:
    MenuController& menu() { return *parts.controller; }
    // A null object counts as not shown. Only the object's own flag is read, not its parents'.
    bool Shown(const GameObject* o) const { return o && o->activeSelf(); }
};

// All four panels are opened at once, in the reverse of the order in which they should close. A
// Back that closed two would fail the next round's ASSERT, since the expected panel would no
// longer be on top.
TEST_F(MenuControllerTest, TheBackKeyClosesOnlyTheFirstOpenPanelInItsOrder) {
    Build();
    MenuController& m = menu();
    m.ExitPressed(true);
    m.QuestsPress(true);
    m.SelectModePress(true);
    m.SelectLeaguePress(true);
    const std::vector<std::string> order = {"leagueSelection", "modeSelection", "questsController",
                                            "exitDialog"};
    for (const std::string& panel : order) {
        ASSERT_EQ(m.TopmostOpenPanel(), panel);
        Back();
        EXPECT_NE(m.TopmostOpenPanel(), panel) << panel << " stayed open";
    }
    EXPECT_TRUE(Shown(m.exitDialog.get()) == false);
    EXPECT_TRUE(Shown(m.modeSelection.get()) == false);
    EXPECT_FALSE(parts.questsPanel->isShowing());

    Back();  // nothing open: the exit dialog
    EXPECT_EQ(m.TopmostOpenPanel(), "exitDialog");
    Back();
    EXPECT_EQ(m.TopmostOpenPanel(), "");
}

// The character screen swaps the menu's UI for the menu box; Back has to undo the swap without
// also raising the exit dialog.
TEST_F(MenuControllerTest, WithTheCharacterScreenOpenBackClosesOnlyThatScreen) {
    Build();
    ASSERT_TRUE(parts.characters->Press());
    EXPECT_EQ(menu().TopmostOpenPanel(), "characterSelection");
    EXPECT_FALSE(Shown(menu().menuUi.get()));
    EXPECT_TRUE(Shown(menu().menuBox.get()));
    Back();
    EXPECT_EQ(menu().TopmostOpenPanel(), "");
    EXPECT_TRUE(Shown(menu().menuUi.get()));
    EXPECT_TRUE(Shown(menu().scene.get()));
    EXPECT_FALSE(Shown(menu().menuBox.get()));
    EXPECT_FALSE(Shown(menu().exitDialog.get()));
}

TEST_F(MenuControllerTest, AFirstStartStoresAPlayerNumberAndLaterStartsKeepIt) {
    Build();
    const std::string nick = prefs().GetNick();
    std::smatch m;
    // The whole name must match, and the digits become group 1: "Player#57" would give 57 for the
    // range check. The match points into nick, so nick has to be a named string that outlives it.
    ASSERT_TRUE(std::regex_match(nick, m, std::regex("Player#([0-9]+)"))) << nick;
    const int n = std::stoi(m[1]);
    EXPECT_GE(n, MenuController::kNickMin);
    EXPECT_LE(n, MenuController::kNickMax);
    EXPECT_EQ(parts.nickInput->text(), nick);

    // Edited to empty: stored empty, and the next start makes a new one.
    parts.nickInput->SetText("");
    // The edit is played through to its end, focused and then left, before the store is read.
    parts.nickInput->ActivateInputField();
    parts.nickInput->DeactivateInputField();
    EXPECT_EQ(prefs().GetNick(), "");
    Build();
    EXPECT_NE(prefs().GetNick(), "");
    const std::string second = prefs().GetNick();
    Build();
    EXPECT_EQ(prefs().GetNick(), second);
}

// The stored rank counts from 0 and the shown one from 1: stored 3 is shown as 4 and stays locked,
// stored 4 is shown as 5 and opens.
TEST_F(MenuControllerTest, TheLeagueButtonOpensFromShownRankFive) {
    struct Case {
        int rank;
        bool open;
    };
    for (const Case c : {Case{3, false}, Case{4, true}}) {
        prefs().SetRank(c.rank);
        // Drops the manager kept from the round before, so that the rank just stored is the one
        // read.
        RankManager::ResetInstance();
        Build();
        EXPECT_EQ(parts.league->interactable, c.open) << "stored rank " << c.rank;
        EXPECT_EQ(Shown(menu().unlockBattleRoyaleText.get()), !c.open) << "stored rank " << c.rank;
    }
    // Locked, the note hides the whole button under an opaque pill: no "Fight!" shows through.
    prefs().SetRank(3);
    RankManager::ResetInstance();
    Build();
    parts.play->Press();
    Frames(1);
    GameObject* note = menu().unlockBattleRoyaleText.get();
    const UiRect button = *parts.league->GetComponent<RectTransform>()->ScreenRect();
    const UiRect cover = *note->GetComponent<RectTransform>()->ScreenRect();
    // The intersection equals the button only if the note covers all of it. A button spanning 100
    // to 200 under a note from 90 to 210 gives 100 to 200; a note starting at 120 would give 120
    // to 200 and fail.
    EXPECT_EQ(cover.Intersect(button), button);
    EXPECT_FLOAT_EQ(note->GetComponent<Image>()->color.a, 1.f);
}

// The order shows in battle_count: the first battle reports 1, which it could not if the counter
// were raised after the event was sent.
TEST_F(MenuControllerTest, ADeathMatchCountsTheBattleBeforeReportingItAndLoadsAnArena) {
    Build();
    ASSERT_TRUE(parts.play->Press());
    ASSERT_TRUE(parts.deathMatch->Press());
    EXPECT_EQ(prefs().GetDeathMatchCount(), 1);
    EXPECT_EQ(ArenaController::mode, Mode::DeathMatch);
    ASSERT_EQ(analytics->events().size(), 1u);
    const AnalyticsEvent& e = analytics->events().front();
    EXPECT_EQ(e.name(), "player_battle_start");
    EXPECT_EQ(*e.Find("game_mode"), AnalyticsEvent::Value{std::string("death_match")});
    EXPECT_EQ(*e.Find("weapon"), AnalyticsEvent::Value{std::string("Common_Sword1")});
    EXPECT_EQ(*e.Find("skin"), AnalyticsEvent::Value{std::string("Common_Warrior")});
    EXPECT_EQ(*e.Find("battle_count"), AnalyticsEvent::Value{std::int32_t{1}});
    EXPECT_EQ(*e.Find("account_level"), AnalyticsEvent::Value{std::int32_t{1}});
    EXPECT_TRUE(parts.loadingScreen->gameObject().activeSelf());
    // Which arena is loaded is left open; it only has to be one of the listed game screens.
    const std::string& arena = parts.loadingScreen->screenName;
    EXPECT_NE(
        std::find(LoadingScreen::GameScreens.begin(), LoadingScreen::GameScreens.end(), arena),
        LoadingScreen::GameScreens.end())
        << arena;
}

TEST_F(MenuControllerTest, AWatchedVideoForMoreCoinsPaysThreeHundred) {
    Build();
    // Starting from 50 shows that the reward is added to the balance and does not replace it: 50 +
    // 300 = 350.
    CurrencyManager::Instance().AddCoins(50, "reward", "test");
    ASSERT_TRUE(parts.moreCoins->Press());
    Frames(2);
    EXPECT_EQ(CurrencyManager::Instance().Coins(), 50 + MenuController::kRewardedCoins);
    EXPECT_EQ(parts.coinsValue->text, "350");
}

TEST_F(MenuControllerTest, TheExitDialogReallyQuitsAndTheTermsLinkOpensThePrivacyPolicy) {
    Build();
    ASSERT_TRUE(parts.exit->Press());
    EXPECT_FALSE(engine.quitRequested());
    ASSERT_TRUE(parts.exitCancel->Press());
    EXPECT_FALSE(menu().exitDialog->activeSelf());
    EXPECT_FALSE(engine.quitRequested());

    // With an opener that does not exist no browser starts, and the address is looked for in the
    // log instead.
    Application::SetOpener("arena-brawl-test-missing-opener");
    {
        LogCapture log;
        ASSERT_TRUE(parts.terms->Press());
        EXPECT_TRUE(log.Contains("https://")) << "the settings' privacy-policy address was opened";
    }
    // The opener is set on Application, not on this test's menu, so it is put back for whatever
    // runs next.
    Application::SetOpener({});

    // Quitting comes last because the checks above need the request to be still unset.
    ASSERT_TRUE(parts.exit->Press());
    ASSERT_TRUE(parts.exitConfirm->Press());
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(MenuControllerTest, TheProfileTextsFollowTheBalancesAndTheRank) {
    prefs().SetRank(2);
    prefs().SetRankProgress(30);
    RankManager::ResetInstance();
    Build();
    // The balances change after the menu is built, so the texts must follow them and not just show
    // the starting values. The rank line fills to 30 / 200 = 0.15.
    CurrencyManager::Instance().AddCoins(1234, "reward", "test");
    CurrencyManager::Instance().AddSkulls(7);
    Frames(1);
    EXPECT_EQ(menu().rank->text, "3");
    EXPECT_EQ(menu().rankProgress->text, "30 / 200");
    EXPECT_FLOAT_EQ(menu().rankLine->fillAmount, 30.f / 200.f);
    EXPECT_EQ(menu().coinsValue->text, "1234");
    EXPECT_EQ(menu().skullsValue->text, "7");
    EXPECT_FALSE(menu().questIndicator->activeSelf()) << "no finished quest";
}

}  // namespace
}  // namespace ab
