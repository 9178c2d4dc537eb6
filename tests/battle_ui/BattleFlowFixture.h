#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleUiFixture.h"
#include "ads_analytics/AdsIntegration.h"
#include "ads_analytics/AdsLoader.h"
#include "ads_analytics/OutsideServices.h"
#include "arena/ArenaContent.h"
#include "arena/ArenaSceneBuilder.h"
#include "battle_ui/BattleFlowBuilder.h"
#include "battle_ui/BattleUiContent.h"
#include "combat/ArenaController.h"
#include "combat/CombatContent.h"
#include "combat/Player.h"
#include "combat/PlayerController.h"
#include "combat/PlayerControlsHud.h"
#include "combat/PlayerInfo.h"
#include "combat/SessionUpgrades.h"
#include "league/BonusIsland.h"
#include "menus/FadeScreen.h"
#include "menus/LoadingScreen.h"
#include "menus/RateUsController.h"
#include "menus/RateUsDialog.h"
#include "menus/SceneOverlays.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/UiSystem.h"
#include "profile/QuestManager.h"
#include "services/VibrationHandler.h"
#include "support/AdTestSettings.h"
#include "support/TempDir.h"

namespace ab::test {

// A real arena scene with the user's controls, a level-up chooser, the battle HUD, the loading
// and fade overlays and the whole battle flow, built as the game builds it; bots stand still;
// input is fed by hand. Load() builds the scene in the mode set before.
//
// Videos: without LaunchAds a waiting panel succeeds at once (a world without an ad service);
// LaunchAds puts the desktop ad service in (the player has consented), where a video takes its
// simulated time or, with DesktopAdMode::None, never comes and the player gives up (GiveUp).
class BattleFlowTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        LeagueManager::ResetInstance();
        QuestManager::ResetInstance();
        language = std::make_unique<LanguageScope>("EN");
        VibrationHandler::SetDevice(nullptr);
        ArenaController::mode = Mode::DeathMatch;
        engine->SetService<InputSystem>(&input);
        engine->SetService<UiSystem>(&ui);
        engine->AddSystem(&input);
        engine->AddSystem(&ui);
        ArenaSceneOptions options;
        options.extend = [this](Engine& e, const ArenaScene& s) {
            scene = s;
            controls = PlayerControlsHud::Build(e);
            GameObject* panel = e.CreateObject("LevelUp");
            upgrades = panel->AddComponent<SessionUpgrades>();
            upgrades->playerController = controls.controller;
            panel->SetActive(false);
            BattleHudBuilder::SceneParts hudParts;
            hudParts.camera = s.camera;
            hudParts.controller = controls.controller;
            hudParts.island = s.bonusIsland ? &s.bonusIsland->gameObject() : nullptr;
            hudParts.killFeedListener = false;
            BattleFlowBuilder::SceneParts parts;
            parts.hud = BattleHudBuilder::Build(e, hudParts);
            parts.arena = s.controller;
            parts.upgrades = upgrades;
            parts.loadingScreen = loading = SceneOverlays::BuildLoadingScreen(e);
            parts.fadeScreen = fade = SceneOverlays::BuildFadeScreen(e);
            rateUs = RateUsDialog::BuildOnOwnCanvas(e).controller;
            parts.rateUs = rateUs;
            flow = BattleFlowBuilder::Build(e, parts);
        };
        ArenaSceneBuilder::RegisterAll(engine->scenes(), DressedArenaContent(), options);
    }
    void TearDown() override {
        language.reset();
        LeagueManager::ResetInstance();
        QuestManager::ResetInstance();
        ArenaController::mode = Mode::DeathMatch;
        ProfileTest::TearDown();
    }
    void Load(const std::string& name = "Arena_1_1") {
        ASSERT_TRUE(engine->LoadScene(name));
        Frames(2);
        ASSERT_NE(user(), nullptr);
    }
    // The desktop ad service and AdsIntegration, consented, with both ads loaded (unless
    // `mode` gives none).
    void LaunchAds(DesktopAdMode mode) {
        prefs().SetFirstLaunch(false);
        outside = std::make_unique<OutsideServices>(
            *engine, AdTestSettings(),
            OutsideServices::Options{
                .adMode = mode, .dataFolder = dataFolder.path(), .rng = &adRng});
        outside->BuildSceneObjects();
        Run(DesktopAdService::kStartSeconds + DesktopAdService::kLoadSeconds + 0.1);
        ASSERT_NE(AdsIntegration::Instance(), nullptr);
    }
    // The player gives up waiting for the video behind `loader`.
    static void GiveUp(AdsLoader* loader) {
        ASSERT_NE(loader, nullptr);
        ASSERT_TRUE(loader->gameObject().activeSelf()) << "no video is being waited for";
        loader->Close();
    }
    // The placements AdsIntegration was asked to show or check, in order.
    std::vector<std::string> AdPlacements() const {
        std::vector<std::string> out;
        for (const AnalyticsEvent& e : analytics->EventsNamed("video_ads_available"))
            out.push_back(std::get<std::string>(*e.Find("placement")));
        return out;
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
    void Frames(int n) { engine->RunFrames(n, kFrame); }
    void Run(double seconds) { engine->RunFor(seconds, kFrame); }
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
    Engine engineStorage;
    Engine* engine = &engineStorage;
    PhysicsWorld physics{engineStorage};
    NavigationWorld navigation{engineStorage};
    AnimationSystem animation{engineStorage};
    std::unique_ptr<OutsideServices> outside;  // goes before the engine, as the game's does
    Rng adRng{3};
    TempDir dataFolder;
    std::unique_ptr<LanguageScope> language;
    RateUsController* rateUs = nullptr;
    ArenaScene scene;
    PlayerControlsHud::Widgets controls;
    SessionUpgrades* upgrades = nullptr;
    LoadingScreen* loading = nullptr;
    FadeScreen* fade = nullptr;
    BattleFlowBuilder::Flow flow;
};

}  // namespace ab::test
