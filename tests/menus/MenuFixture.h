#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "combat/ArenaController.h"
#include "combat/CombatContent.h"
#include "league/LeagueManager.h"
#include "menus/MenuScene.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/core/Paths.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiSystem.h"
#include "profile/ProfileFixture.h"
#include "services/LanguageScope.h"

namespace ab::test {

// The menu scene headless on a fresh profile in English: input and UI systems (no window), an
// animation system, the combat content's ResourceManager as the scene's service. Build() makes
// the scene and runs its first frame; `parts` are its real widgets.
class MenuTest : public ProfileTest {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        ProfileTest::SetUp();
        LeagueManager::ResetInstance();
        language = std::make_unique<LanguageScope>("EN");
        engine.SetService<InputSystem>(&input);
        engine.SetService<UiSystem>(&ui);
        engine.AddSystem(&input);
        engine.AddSystem(&ui);
    }
    void TearDown() override {
        language.reset();
        LeagueManager::ResetInstance();
        ArenaController::mode = Mode::DeathMatch;
        ProfileTest::TearDown();
    }
    static std::shared_ptr<const CombatContent> Combat() {
        static const std::shared_ptr<const CombatContent> content =
            CombatContent::Load(Paths::ContentDir());
        return content;
    }
    // Loads the menu scene afresh (replacing the one before) and runs its first frame.
    void Build() {
        if (!engine.scenes().Has(std::string(MenuScene::kName)))
            MenuScene::Register(
                engine.scenes(), [](Engine& e) { Combat()->CreateResourceManager(e); },
                [this](const MenuSceneParts& built) { parts = built; });
        ASSERT_TRUE(engine.LoadScene(std::string(MenuScene::kName)));
        engine.Step(kFrame);
    }
    void Frames(int n) { engine.RunFrames(n, kFrame); }
    // The device's back key, pressed and released within one frame.
    void Back() {
        input.state().TapKey(Key::Escape);
        engine.Step(kFrame);
    }

    InputSystem input;
    UiSystem ui{&input};
    Engine engine;
    AnimationSystem animation{engine};
    std::unique_ptr<LanguageScope> language;
    MenuSceneParts parts;
};

}  // namespace ab::test
