#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BattleUiFixture.h"
#include "arena/ArenaContent.h"
#include "arena/ArenaSceneBuilder.h"
#include "battle_ui/BattleFlowBuilder.h"
#include "battle_ui/BattleFlowHooks.h"
#include "battle_ui/BattleUiContent.h"
#include "combat/ArenaController.h"
#include "combat/CharacterSounds.h"
#include "combat/CombatContent.h"
#include "combat/Player.h"
#include "combat/PlayerController.h"
#include "combat/PlayerControlsHud.h"
#include "combat/PlayerInfo.h"
#include "combat/SessionUpgrades.h"
#include "combat/VibrationHandler.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/UiSystem.h"

namespace ab::test {

// What the battle flow asked of the game around it, with the videos answered by the test:
// at once with `answer` when `answerAtOnce`, else kept in `pendingVideo` for the test to answer.
struct FakeGame {
    std::shared_ptr<BattleFlowHooks> hooks = std::make_shared<BattleFlowHooks>();
    std::vector<std::string> videos, interstitials, loads, fades;
    std::function<void(bool)> pendingVideo;
    bool answerAtOnce = true;
    bool answer = true;
    int clicks = 0;

    FakeGame() {
        hooks->showRewarded = [this](const std::string& placement, std::function<void(bool)> done) {
            videos.push_back(placement);
            if (answerAtOnce)
                done(answer);
            else
                pendingVideo = std::move(done);
        };
        hooks->showInterstitial = [this](const std::string& placement, std::function<void()> then) {
            interstitials.push_back(placement);
            then();
        };
        hooks->loadScene = [this](const std::string& scene) { loads.push_back(scene); };
        hooks->fadeToScreen = [this](const std::string& scene) { fades.push_back(scene); };
        hooks->randomGameScreen = [] { return std::string("Arena_3_2"); };
        hooks->playClickSound = [this] { ++clicks; };
    }
    void Answer(bool watched) {
        auto done = std::move(pendingVideo);
        pendingVideo = nullptr;
        if (done) done(watched);
    }
};

// A real arena scene with the user's controls, a level-up chooser and the whole battle flow
// built as the windowed game builds it, bots standing still, input fed by hand. Load() builds
// the scene in the mode set before.
class BattleFlowTest : public ProfileTest {
protected:
    static const std::shared_ptr<const ArenaContent>& Content() {
        static const auto content = ArenaContent::Load(
            AB_DATA_DIR, BattleUiContent::Dress(CombatContent::Load(AB_DATA_DIR)));
        return content;
    }
    void SetUp() override {
        ProfileTest::SetUp();
        LeagueManager::ResetInstance();
        language = std::make_unique<LanguageScope>("EN");
        CharacterSounds::SetOutput(nullptr);
        VibrationHandler::SetDevice(nullptr);
        ArenaController::mode = Mode::DeathMatch;
        engine.SetService<InputSystem>(&input);
        engine.SetService<UiSystem>(&ui);
        engine.AddSystem(&input);
        engine.AddSystem(&ui);
        ArenaSceneOptions options;
        options.extend = [this](Engine& e, const ArenaScene& s) {
            scene = s;
            controls = PlayerControlsHud::Build(e);
            GameObject* panel = e.CreateObject("LevelUp");
            upgrades = panel->AddComponent<SessionUpgrades>();
            upgrades->playerController = controls.controller;
            panel->SetActive(false);
            BattleFlowBuilder::SceneParts parts;
            parts.hud.camera = s.camera;
            parts.hud.controller = controls.controller;
            parts.arena = s.controller;
            parts.upgrades = upgrades;
            parts.hooks = game.hooks;
            flow = BattleFlowBuilder::Build(e, parts);
        };
        ArenaSceneBuilder::RegisterAll(engine.scenes(), Content(), options);
    }
    void TearDown() override {
        language.reset();
        LeagueManager::ResetInstance();
        ArenaController::mode = Mode::DeathMatch;
        ProfileTest::TearDown();
    }
    void Load(const std::string& name = "Arena_1_1") {
        ASSERT_TRUE(engine.LoadScene(name));
        Frames(2);
        ASSERT_NE(user(), nullptr);
    }
    ArenaController* arena() const { return scene.controller; }
    Player* user() const { return scene.controller ? scene.controller->Player() : nullptr; }
    PlayerInfo& info() const { return *user()->Info; }
    // The first bot still alive.
    Player* Bot() const {
        for (Player* p : arena()->Players())
            if (p != user() && !p->IsDead) return p;
        return nullptr;
    }
    void Frames(int n) { engine.RunFrames(n, kFrame); }
    void Run(double seconds) { engine.RunFor(seconds, kFrame); }
    void Tap(Key key) {
        input.state().TapKey(key);
        Frames(1);
    }
    // The user falls and the match's 2 s outcome delay passes.
    void UserDies() {
        user()->Die(nullptr);
        Run(ArenaController::kOutcomeDelaySeconds + 0.1);
    }

    InputSystem input;
    UiSystem ui{&input};
    Engine engine;
    PhysicsWorld physics{engine};
    NavigationWorld navigation{engine};
    AnimationSystem animation{engine};
    std::unique_ptr<LanguageScope> language;
    FakeGame game;
    ArenaScene scene;
    PlayerControlsHud::Widgets controls;
    SessionUpgrades* upgrades = nullptr;
    BattleFlowBuilder::Flow flow;
};

}  // namespace ab::test
