#include <gtest/gtest.h>

#include <imgui.h>

#include <memory>
#include <optional>

#include "app/BattleContent.h"
#include "app/GameView.h"
#include "app/GameWorld.h"
#include "app/XvfbDisplay.h"
#include "battle_ui/ResultScreen.h"
#include "battle_ui/ReviveController.h"
#include "combat/Player.h"
#include "combat/PlayerInfo.h"
#include "league/LeagueManager.h"
#include "platform/render/Window.h"
#include "platform/storage/SqliteStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/FontSets.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "profile/ArmoryManager.h"
#include "profile/CurrencyManager.h"
#include "profile/DailyRewardManager.h"
#include "profile/NotificationsManager.h"
#include "profile/Preferences.h"
#include "profile/QuestManager.h"
#include "profile/RankManager.h"
#include "services/LanguageScope.h"
#include "support/TempDir.h"

// The GL driver keeps some allocations until the process ends, from code it has unloaded by
// then, so no suppression can name it: what the window's set-up allocates is left out of the
// leak check (the headless tests check the game's own code). Present only in sanitizer builds.
extern "C" __attribute__((weak)) void __lsan_disable();
extern "C" __attribute__((weak)) void __lsan_enable();

namespace ab {
namespace {

// The whole game in its window on a private Xvfb, driven as a player drives it: the pointer
// clicks the menu's and the battle's buttons where they are drawn, the keyboard presses keys.
// The profile is an SQLite file of its own.
class MenuEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        display = XvfbDisplay::Start(1280, 720, &why);
        ASSERT_NE(display, nullptr) << why;
        ResetProfile();
        std::string error;
        auto store = SqliteStore::Open(dir / "profile.sqlite", error);
        ASSERT_NE(store, nullptr) << error;
        Preferences::Bind(std::move(store));
        Preferences::Instance().SetFirstLaunch(false);  // no consent panel over the menu
        language = std::make_unique<test::LanguageScope>("EN");
        world = std::make_unique<GameWorld>(BattleContent::Load());
        WindowSettings settings;
        settings.width = 1280;
        settings.height = 720;
        settings.vsync = false;
        if (__lsan_disable) __lsan_disable();
        view = GameView::Open(world->engine(), settings, &error);
        ASSERT_NE(view, nullptr) << error;
        ASSERT_TRUE(world->Start());
        Frames(2);  // the driver sets up its buffers in the first frames
        if (__lsan_enable) __lsan_enable();
    }
    void TearDown() override {
        view.reset();
        world.reset();
        language.reset();
        ResetProfile();
        Preferences::Reset();
    }
    static void ResetProfile() {
        ArmoryManager::ResetInstance();
        CurrencyManager::ResetInstance();
        RankManager::ResetInstance();
        QuestManager::ResetInstance();
        DailyRewardManager::ResetInstance();
        NotificationsManager::ResetInstance();
        LeagueManager::ResetInstance();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world->Step();
            view->Present();
        }
    }
    template <typename Done>
    bool FramesUntil(Done done, double seconds) {
        for (double t = 0; t < seconds; t += GameWorld::kFrameSeconds) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    // A click of the mouse in the middle of where `button` is drawn now.
    void Click(const Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->gameObject().activeInHierarchy()) << button->gameObject().name();
        const auto rect = button->GetComponent<RectTransform>()->ScreenRect();
        ASSERT_TRUE(rect);
        InputState& input = world->input();
        input.SetHoverPosition(rect->center());
        input.PointerDown(PointerEvent::kMouse, rect->center());
        Frames(1);
        input.PointerUp(PointerEvent::kMouse, rect->center());
        Frames(1);
    }

    test::TempDir dir;
    std::unique_ptr<XvfbDisplay> display;
    std::unique_ptr<test::LanguageScope> language;
    std::unique_ptr<GameWorld> world;
    std::unique_ptr<GameView> view;
};

TEST_F(MenuEndToEndTest, ADeathMatchFromTheMenuAndBackHomeCountsTheBattleAndShowsItsCoins) {
    const MenuSceneParts* menu = world->menu();
    ASSERT_NE(menu, nullptr) << "the game opens on the menu";
    Frames(30);  // the fade-in
    EXPECT_EQ(menu->coinsValue->text, "0");

    Click(menu->play);
    Click(menu->deathMatch);
    EXPECT_EQ(Preferences::Instance().GetDeathMatchCount(), 1);
    ASSERT_TRUE(FramesUntil([&] { return world->battle() && world->arena().user(); }, 5.0))
        << "the loading screen brings the battle in";
    const BattleSceneParts& battle = *world->battle();

    // The user picks up some coins, then falls; no revive; home from the result screen.
    Player* user = world->arena().user();
    user->Info->Coins = 37;
    user->Die(nullptr);
    ASSERT_TRUE(FramesUntil([&] { return battle.flow.revive.controller->isShowing(); }, 3.0));
    Click(battle.flow.revive.decline);
    ASSERT_TRUE(FramesUntil(
        [&] { return battle.flow.result.home && battle.flow.result.home->IsInteractable(); }, 5.0));
    Click(battle.flow.result.home);
    ASSERT_TRUE(FramesUntil([&] { return world->menu() != nullptr; }, 5.0)) << "home again";
    Frames(2);

    EXPECT_EQ(Preferences::Instance().GetDeathMatchCount(), 1);
    EXPECT_EQ(Preferences::Instance().GetCoins(), 37);
    EXPECT_EQ(world->menu()->coinsValue->text, "37");
}

// An English game starts without the Thai and CJK fonts; letters of theirs typed into the
// nickname field, or a nickname set in them, load the font they need before the next frame.
TEST_F(MenuEndToEndTest, ANicknameInAnotherScriptLoadsTheFontItNeeds) {
    const MenuSceneParts* menu = world->menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->nickInput, nullptr);
    Frames(30);
    const auto drawn = [&](char32_t c) {
        const ImFont* font = view->fonts().Find("Fonts/DEF");
        return font && font->FindGlyphNoFallback(static_cast<ImWchar>(c)) != nullptr;
    };
    EXPECT_FALSE(drawn(U'ケ')) << "no CJK glyphs in an English game's atlas";
    EXPECT_FALSE(drawn(U'ส'));

    const auto rect = menu->nickInput->GetComponent<RectTransform>()->ScreenRect();
    ASSERT_TRUE(rect);
    InputState& input = world->input();
    input.SetHoverPosition(rect->center());
    input.PointerDown(PointerEvent::kMouse, rect->center());
    Frames(1);
    input.PointerUp(PointerEvent::kMouse, rect->center());
    Frames(1);
    ASSERT_TRUE(menu->nickInput->isFocused());
    input.AddText("ケン");
    Frames(1);
    EXPECT_NE(menu->nickInput->text().find("ケン"), std::string::npos);
    EXPECT_TRUE(drawn(U'ケ'));
    EXPECT_TRUE(drawn(U'ン'));
    EXPECT_TRUE(drawn(U'P')) << "the rest of the set is still there";

    Preferences::Instance().SetNick("สมชาย");  // say, a profile restored from elsewhere
    EXPECT_TRUE(FramesUntil([&] { return drawn(U'ส'); }, 1.0)) << "read within half a second";
    EXPECT_TRUE(drawn(U'ช'));
    EXPECT_TRUE(drawn(U'ケ')) << "what was typed before stays";
}

}  // namespace
}  // namespace ab
