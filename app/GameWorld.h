#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ads_analytics/OutsideServices.h"
#include "app/BattleFlowWiring.h"
#include "app/HeadlessArena.h"
#include "menus/MenuScene.h"

namespace ab {

class ArenaContent;

// The whole game as one world, with or without a window: one engine with every system (input,
// UI, physics, navigation, animation; GameView adds drawing and GameAudio sound), and the scene
// registry holding the menu "MenuScreen" and the fifteen arena scenes "Arena_1_1" … "Arena_5_3".
//
// Every scene starts with the scene services, kept across scene loads (a copy made by a later
// load destroys itself): "LeagueSettings", "ResourceManager", "GameSettings" (which applies
// the stored settings once per run) and the outside services' objects ("AdsIntegration" with
// the consent panel and the ad's card, attribution, application services, social), over the
// desktop stand-ins set up with `outside` (OutsideServices, from the deployment settings;
// headless worlds default to ads that close at once with their reward). An arena scene is the
// battle as the player meets it: the arena, the user's controls and level-up panel (HeadlessArena),
// the battle HUD (BattleDressing), the loading, fade and fade-in overlays (SceneOverlays), then the
// battle flow (BattleFlowWiring::Build, which gets every part as BattleSceneParts).
//
// Scene changes go through the game's own screens: the menu's loading screen into a battle, the
// battle's fade screen home. Start loads the first scene at once.
class GameWorld {
public:
    static constexpr double kFrameSeconds = HeadlessArena::kFrameSeconds;
    // A scene of the scene services alone (what every scene starts with): a replay starts here,
    // so the services are kept across the load of its battle's arena as they are in the game.
    static constexpr std::string_view kServicesScene = "Services";

    explicit GameWorld(std::shared_ptr<const ArenaContent> content,
                       OutsideServices::Options outside = {
                           .adMode = DesktopAdMode::Instant, .dataFolder = {}, .rng = nullptr});
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // Loads `firstScene` ("MenuScreen" for the game) at once; false for an unknown name.
    bool Start(const std::string& firstScene = std::string(MenuScene::kName));
    // One frame of `seconds` (headless runs).
    void Step(double seconds = kFrameSeconds);

    Engine& engine() { return arena_.engine(); }
    InputState& input() { return arena_.input(); }
    // The battle half of the world: the user's controls and level-up panel of the arena scene
    // built last (what an autopilot drives).
    HeadlessArena& arena() { return arena_; }
    OutsideServices& outside() { return *outside_; }

    const std::string& activeScene() { return engine().activeSceneName(); }
    // Hears of every arena scene's build, just before it (`done` false) and just after (true):
    // a replay's recorder keeps the generator and the clock the battle's field was built with.
    std::function<void(const std::string& scene, bool done)> onArenaBuild;
    // The menu's parts while "MenuScreen" is the active scene, else none.
    const MenuSceneParts* menu();
    // The battle's parts while the arena scene they were built for is active, else none.
    const BattleSceneParts* battle();

private:
    void DressBattle(Engine& engine, const ArenaScene& scene);
    void BuildServices(Engine& engine) const;

    std::shared_ptr<const ArenaContent> content_;
    HeadlessArena arena_;
    // Made after the engine and destroyed before it, as the ad service asks.
    std::unique_ptr<OutsideServices> outside_;
    std::optional<MenuSceneParts> menu_;
    std::optional<BattleSceneParts> battle_;
    std::string battleScene_;
};

}  // namespace ab
