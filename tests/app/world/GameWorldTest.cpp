/*
 * Plays the headless game from outside: the tests start the world, press real buttons and keys,
 * and step it until the scene they wait for is there. The first test looks at the scene list
 * before the start and at the menu after it. The second makes a round trip from menu to battle and
 * back, checking that services, coins and the death match count survive both scene changes.
 * Presses and key taps are followed by a step or a timed wait before their effect on the scene is
 * read.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GameWorldFixture.h"
#include "app/BattleContent.h"
#include "app/GameWorld.h"
#include "battle_ui/GameController.h"
#include "combat/ArenaController.h"
#include "combat/ResourceManager.h"
#include "league/LeagueManager.h"
#include "league/LeagueSettings.h"
#include "menus/FadeScreen.h"
#include "menus/GameSettings.h"
#include "menus/LoadingScreen.h"
#include "menus/MenuController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace ab {
namespace {

// The whole game headless, on a fresh profile in English.
using GameWorldTest = test::GameWorldFixture;

TEST_F(GameWorldTest, TheGameStartsInTheMenuWithTheSceneServices) {
    const std::vector<std::string> names = world->engine().scenes().Names();
    EXPECT_EQ(names.size(), 17u) << "the menu, the 15 arenas and the services alone (replays)";
    for (std::string_view arena : LoadingScreen::GameScreens)
        EXPECT_TRUE(world->engine().scenes().Has(std::string(arena))) << arena;

    ASSERT_TRUE(world->Start());
    world->Step();
    ASSERT_NE(world->menu(), nullptr);
    EXPECT_EQ(world->battle(), nullptr);
    EXPECT_NE(ResourceManager::Instance(), nullptr);
    EXPECT_NE(LeagueSettings::Instance(), nullptr);
    EXPECT_NE(GameSettings::Instance(), nullptr);
    EXPECT_FALSE(world->menu()->loadingScreen->gameObject().activeSelf())
        << "the loading screen waits for a battle";
}

TEST_F(GameWorldTest, ADeathMatchStartedFromTheMenuButtonsComesHomeThroughTheInBattleMenu) {
    prefs().SetFirstLaunch(false);  // no consent panel: it would keep the keys until answered
    CurrencyManager::Instance().AddCoins(1234, "reward", "test");
    ASSERT_TRUE(world->Start());
    world->Step();
    const MenuSceneParts* menu = world->menu();
    ASSERT_NE(menu, nullptr);
    // Kept to compare by address once the battle is loaded, since a rebuilt manager would also be
    // non-null.
    ResourceManager* resources = ResourceManager::Instance();

    ASSERT_TRUE(menu->play->Press());
    world->Step();
    ASSERT_TRUE(menu->deathMatch->Press());
    // The count goes up at the press, before any battle has loaded.
    EXPECT_EQ(prefs().GetDeathMatchCount(), 1);
    EXPECT_EQ(ArenaController::mode, Mode::DeathMatch);
    ASSERT_TRUE(menu->loadingScreen->gameObject().activeSelf());
    // A copy, so the check against the active scene does not lean on the menu's loading screen
    // once the battle has replaced it.
    const std::string arena = menu->loadingScreen->screenName;
    EXPECT_NE(
        std::find(LoadingScreen::GameScreens.begin(), LoadingScreen::GameScreens.end(), arena),
        LoadingScreen::GameScreens.end());

    // The scene change takes a number of steps, so the wait is bounded at 3 seconds and fails
    // instead of hanging.
    ASSERT_TRUE(StepUntil([&] { return world->battle() != nullptr; }, 3.0));
    EXPECT_EQ(world->activeScene(), arena);
    const BattleSceneParts* battle = world->battle();
    ASSERT_NE(battle->arena.controller, nullptr);
    ASSERT_NE(battle->fadeScreen, nullptr);
    ASSERT_NE(battle->loadingScreen, nullptr);
    EXPECT_EQ(ResourceManager::Instance(), resources) << "the services were kept, not rebuilt";
    world->Step();
    EXPECT_NE(battle->arena.controller->Player(), nullptr) << "the battle is on";

    world->input().TapKey(Key::Escape);  // the in-battle menu
    world->Step();
    ASSERT_TRUE(battle->flow.menu.menu->activeSelf());
    ASSERT_TRUE(battle->flow.menu.leave->Press());
    ASSERT_TRUE(StepUntil([&] { return world->menu() != nullptr; }, 2.0));
    world->Step();
    EXPECT_EQ(world->menu()->coinsValue->text, "1234");
    // Still 1: neither loading the battle nor leaving it counts the match again.
    EXPECT_EQ(prefs().GetDeathMatchCount(), 1);
}

}  // namespace
}  // namespace ab
