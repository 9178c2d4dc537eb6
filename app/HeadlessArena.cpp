#include "app/HeadlessArena.h"

#include "app/LevelUpPanel.h"
#include "arena/ArenaContent.h"
#include "bots/BotController.h"
#include "bots/ZoningBotController.h"
#include "combat/ArenaController.h"
#include "combat/Player.h"
#include "platform/render/Camera.h"

namespace ab {
namespace {

// Keeps the main camera at its authored offset from the user, as the battle's follow camera
// does, so the match controller's "is this spawn point on screen" sees what a player would.
class FollowUser : public Component {
public:
    Ref<Transform> camera;
    Vec3 offset{0};
    void LateUpdate() override {
        Transform* cam = camera.get();
        const ArenaController* arena = GetComponent<ArenaController>();
        const Player* user = arena ? arena->Player() : nullptr;
        if (cam && user) cam->SetPosition(user->transform().position() + offset);
    }
};

}  // namespace

HeadlessArena::HeadlessArena(std::shared_ptr<const ArenaContent> content,
                             const CrowdSettings& crowd)
    : navigation_(engine_, crowd) {
    engine_.SetService<InputSystem>(&input_);
    engine_.SetService<UiSystem>(&ui_);
    engine_.AddSystem(&input_);
    engine_.AddSystem(&ui_);
    ArenaSceneOptions options;
    options.botBrainFactory = [](GameObject& bot) -> BotBrain* {
        return bot.AddComponent<BotController>();
    };
    options.zoningBotController = ZoningBotController::CreateTemplate();
    options.extend = [this](Engine& engine, const ArenaScene& scene) { Extend(engine, scene); };
    ArenaSceneBuilder::RegisterAll(engine_.scenes(), std::move(content), std::move(options));
}

HeadlessArena::~HeadlessArena() = default;

void HeadlessArena::Extend(Engine& engine, const ArenaScene& scene) {
    scene_ = scene;
    controls_ = PlayerControlsHud::Build(engine);
    const LevelUpPanel::Widgets panel = LevelUpPanel::Build(engine, *controls_.controller);
    upgrades_ = panel.upgrades;
    levelUpCards_ = panel.cards;
    if (scene.camera && scene.controller) {
        auto* follow = scene.controller->gameObject().AddComponent<FollowUser>();
        follow->camera = &scene.camera->transform();
        follow->offset = scene.camera->transform().position();
    }
}

bool HeadlessArena::Load(const std::string& sceneName) {
    if (!engine_.scenes().Has(sceneName)) return false;
    placements_ = PlacementLog{};
    if (!engine_.LoadScene(sceneName)) return false;
    if (scene_.controller) placements_.Observe(*scene_.controller);
    return true;
}

void HeadlessArena::Step() {
    engine_.Step(kFrameSeconds);
    if (scene_.controller) placements_.Observe(*scene_.controller);
}

Player* HeadlessArena::user() const {
    return scene_.controller ? scene_.controller->Player() : nullptr;
}

}  // namespace ab
