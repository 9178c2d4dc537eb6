#include "arena/ArenaSceneBuilder.h"

#include "arena/ArenaContent.h"
#include "arena/ArenaLayout.h"
#include "arena/ArenaNavMesh.h"
#include "arena/ArenaSceneParts.h"
#include "art/arena/ArenaThemes.h"
#include "combat/ArenaController.h"
#include "league/Zoning.h"
#include "combat/CombatContent.h"
#include "league/LeagueSettings.h"
#include "platform/core/JsonNode.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneRegistry.h"
#include "platform/ui/Canvas.h"

namespace ab {
namespace {

constexpr const char* kArenaManagerTag = "ArenaManager";
constexpr const char* kCanvasTag = "WorldSpaceCanvas";

Camera* BuildCamera(Engine& engine, const ArenaLayout& layout, const ArenaTheme& theme) {
    GameObject* o = engine.CreateObject("Main Camera");
    o->SetTag(std::string(Camera::kMainCameraTag));
    // The follow camera keeps this offset from the user, so it is placed as it should sit
    // relative to a user standing at the origin: high up and behind, looking at the origin.
    o->transform().SetPosition(layout.cameraPosition);
    o->transform().LookAt(Vec3{0.f});
    auto* camera = o->AddComponent<Camera>();
    ArenaThemes::ApplySky(*camera, theme);
    return camera;
}

GameObject* BuildCanvas(Engine& engine) {
    GameObject* o = engine.CreateObject(kCanvasTag);
    o->SetTag(kCanvasTag);
    o->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
    engine.CreateObject("Bars", &o->transform());   // child 0: health and chest bars
    engine.CreateObject("Texts", &o->transform());  // child 1: names, numbers, rune timers
    return o;
}

}  // namespace

void ArenaSceneBuilder::BuildServices(Engine& engine, const ArenaContent& content) {
    // A copy made by a later scene load destroys itself when it wakes; the first one stays.
    engine.CreateObject("LeagueSettings")->AddComponent<LeagueSettings>()->leagues =
        content.leagues;
    content.combat->CreateResourceManager(engine);
}

void ArenaSceneBuilder::RegisterAll(SceneRegistry& scenes,
                                    std::shared_ptr<const ArenaContent> content,
                                    ArenaSceneOptions options) {
    auto shared = std::make_shared<const ArenaSceneOptions>(std::move(options));
    for (const ArenaLayout& layout : content->layouts) {
        const ArenaLayout* l = &layout;  // owned by `content`, which the builder keeps alive
        scenes.Register(layout.name, [content, shared, l](Engine& engine) {
            Build(engine, *l, *content, *shared);
        });
    }
}

ArenaScene ArenaSceneBuilder::Build(Engine& engine, const ArenaLayout& layout,
                                    const ArenaContent& content, const ArenaSceneOptions& options) {
    Engine::BuildScope scope(engine);
    const ArenaTheme* found = ArenaThemes::Find(layout.theme);
    if (!found) throw ContentError(layout.file, "/theme", "expected an arena theme");
    const ArenaTheme& theme = *found;
    ArenaScene scene;
    scene.layout = &layout;

    BuildServices(engine, content);

    scene.root = engine.CreateObject("Arena");
    Transform& root = scene.root->transform();
    scene.root->AddComponent<NavMeshSurface>(ArenaNavMesh::Build(layout));
    ArenaThemes::BuildSun(engine, &root, theme);
    scene.walls = ArenaSceneParts::BuildSolids(engine, root, layout, theme);
    ArenaSceneParts::BuildVoidBorders(engine, root, layout);
    scene.spawns = ArenaSceneParts::BuildSpawns(engine, root, layout);
    ArenaSceneParts::BuildRunePoints(engine, root, layout, content, theme);
    ArenaSceneParts::BuildChests(engine, root, layout, content, theme);
    scene.zoning = ArenaSceneParts::BuildZoning(engine, root, layout, theme);
    // The shrinking zone belongs to league stages; a death match shows no ring over the void.
    if (ArenaController::mode != Mode::League) scene.zoning->gameObject().SetActive(false);
    scene.bonusIsland = ArenaSceneParts::BuildBonusIsland(engine, root, layout, content, theme);

    scene.camera = BuildCamera(engine, layout, theme);
    scene.canvas = BuildCanvas(engine);

    GameObject* manager = engine.CreateObject(kArenaManagerTag);
    manager->SetTag(kArenaManagerTag);
    scene.controller = manager->AddComponent<ArenaController>();
    scene.controller->spawns = scene.spawns;
    scene.controller->bonusIsland = scene.bonusIsland;
    scene.controller->zoning = scene.zoning;
    scene.controller->zoningBotController = options.zoningBotController;
    scene.controller->botBrainFactory = options.botBrainFactory;

    if (options.extend) options.extend(engine, scene);
    return scene;
}

}  // namespace ab
