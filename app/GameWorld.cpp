/*
 * Registers a builder for each kind of scene and remembers the parts of the menu and battle last
 * built. The constructor only installs these builders; Start or a later scene change runs them
 * through the engine. DressBattle completes an arena scene once HeadlessArena has made its own
 * parts, and battle() hands the result out while that scene is active.
 */
#include "app/GameWorld.h"

#include "ads_analytics/DeploymentSettings.h"
#include "ads_analytics/OutsideServices.h"
#include "app/BattleDressing.h"
#include "arena/ArenaContent.h"
#include "arena/ArenaLayout.h"
#include "league/LeagueManager.h"
#include "menus/GameSettings.h"
#include "menus/SceneOverlays.h"
#include "platform/scene/Engine.h"

namespace ab {

// content_ is declared before arena_, so it copies the pointer before arena_ moves it away.
// DressBattle needs outside_, made after arena_, so no arena may load until that exists.
GameWorld::GameWorld(std::shared_ptr<const ArenaContent> content, OutsideServices::Options outside)
    : content_(content),
      arena_(std::move(content), CrowdSettings{},
             [this](Engine& e, const ArenaScene& scene) { DressBattle(e, scene); }),
      outside_(std::make_unique<OutsideServices>(arena_.engine(), DeploymentSettings::Instance(),
                                                 std::move(outside))) {
    MenuScene::Register(
        engine().scenes(), [this](Engine& e) { BuildServices(e); },
        [this](const MenuSceneParts& parts) { menu_ = parts; });
    engine().scenes().Register(std::string(kServicesScene),
                               [this](Engine& e) { BuildServices(e); });
    for (const auto& zone : LeagueManager::Arenas)
        for (std::string_view arena : zone) {
            const std::string name(arena);
            const SceneRegistry::Builder* build = engine().scenes().Find(name);
            if (!build) continue;
            // Copies the old builder, as registering the same name again replaces the entry
            // `build` points to. onArenaBuild is looked up at each build, so it can be set later.
            engine().scenes().Register(name, [this, name, built = *build](Engine& e) {
                if (onArenaBuild) onArenaBuild(name, false);
                built(e);
                if (onArenaBuild) onArenaBuild(name, true);
            });
        }
}

GameWorld::~GameWorld() = default;

void GameWorld::BuildServices(Engine& e) const {
    ArenaSceneBuilder::BuildServices(e, *content_);
    e.CreateObject("GameSettings")->AddComponent<GameSettings>();
    outside_->BuildSceneObjects();
}

void GameWorld::DressBattle(Engine& e, const ArenaScene& scene) {
    Engine::BuildScope scope(e);
    e.CreateObject("GameSettings")->AddComponent<GameSettings>();
    outside_->BuildSceneObjects();
    BattleSceneParts parts;
    parts.arena = scene;
    parts.controls = arena_.controls();
    parts.upgrades = arena_.upgrades();
    parts.levelUpCards = arena_.levelUpCards();
    parts.hud = BattleDressing::Apply(arena_, true, true);
    parts.loadingScreen = SceneOverlays::BuildLoadingScreen(e);
    parts.fadeScreen = SceneOverlays::BuildFadeScreen(e);
    SceneOverlays::BuildFadeIn(e);
    // Comes last because it takes the parts gathered above and is handed rateUs to fill; battle_
    // is copied only after that.
    parts.flow = BattleFlowWiring::Build(e, parts, &parts.rateUs);
    battle_ = parts;
    battleScene_ = scene.layout ? scene.layout->name : std::string();
}

bool GameWorld::Start(const std::string& firstScene) {
    return engine().LoadScene(firstScene);
}

void GameWorld::Step(double seconds) {
    engine().Step(seconds);
}

// menu_ outlives its scene: with "Arena_1_1" active it may still hold parts, and the name check
// hides them.
const MenuSceneParts* GameWorld::menu() {
    if (!menu_ || activeScene() != MenuScene::kName) return nullptr;
    return &*menu_;
}

const BattleSceneParts* GameWorld::battle() {
    if (!battle_ || activeScene() != battleScene_) return nullptr;
    return &*battle_;
}

}  // namespace ab
