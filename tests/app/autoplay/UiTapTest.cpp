/*
 * Starts the whole game in the menu and taps it through UiTap, which answers with an empty string
 * when the tap landed and with a reason when it did not. One test walks through the exit dialog:
 * hidden button, open dialog over the menu, closed dialog. A frame is stepped after an input
 * before its effect is checked.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/BattleContent.h"
#include "app/GameWorld.h"
#include "app/autoplay/UiTap.h"
#include "league/LeagueManager.h"
#include "menus/MenuController.h"
#include "menus/MenuScene.h"
#include "platform/ui/Button.h"
#include "profile/ProfileFixture.h"
#include "services/LanguageScope.h"

namespace ab {
namespace {

// Taps on the menu of the whole game, headless: a tap lands only where a finger could.
class UiTapTest : public test::ProfileTest {
protected:
    void SetUp() override {
        test::ProfileTest::SetUp();
        LeagueManager::ResetInstance();
        language = std::make_unique<test::LanguageScope>("EN");
        prefs().SetFirstLaunch(false);  // no consent panel over the menu
        world = std::make_unique<GameWorld>(BattleContent::Load());
        ASSERT_TRUE(world->Start());
        for (int i = 0; i < 60; ++i)
            world->Step();  // past the fade-in
        ASSERT_NE(world->menu(), nullptr);
    }
    void TearDown() override {
        // The world goes first, while the language and the league state it was started with are
        // still in place.
        world.reset();
        language.reset();
        LeagueManager::ResetInstance();
        test::ProfileTest::TearDown();
    }
    bool ExitDialogOpen() { return world->menu()->controller->exitDialog->activeSelf(); }

    std::unique_ptr<test::LanguageScope> language;
    std::unique_ptr<GameWorld> world;
};

TEST_F(UiTapTest, ATapLandsOnlyOnAButtonAFingerCanReach) {
    UiTap finger(world->engine(), world->input());
    const MenuSceneParts& menu = *world->menu();

    // The button exists from the start, so the refusal comes from its state; matching part of the
    // text is enough.
    EXPECT_NE(finger.Tap(*menu.exitCancel).find("is hidden or not interactable"), std::string::npos)
        << "the exit dialog is not open yet";
    finger.Back();
    world->Step();
    ASSERT_TRUE(ExitDialogOpen()) << "the back key opens the exit dialog";

    // PLAY is active but lies behind the dialog. The step after the refused tap shows that it left
    // nothing pending that would close the dialog.
    const std::string covered = finger.Tap(*menu.play);
    EXPECT_NE(covered.find("MenuUi/Play is covered by"), std::string::npos) << covered;
    world->Step();
    EXPECT_TRUE(ExitDialogOpen()) << "nothing was tapped through the dialog";

    EXPECT_EQ(finger.Tap(*menu.exitCancel), "");
    world->Step();
    EXPECT_FALSE(ExitDialogOpen()) << "Cancel was tapped";
    EXPECT_EQ(finger.Tap(*menu.play), "");
    world->Step();
    EXPECT_TRUE(world->menu()->controller->modeSelection->activeSelf()) << "PLAY was tapped";
}

}  // namespace
}  // namespace ab
