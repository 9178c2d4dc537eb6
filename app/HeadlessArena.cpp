/*
 * Runs arena scenes on an engine it owns and keeps the handles of the latest one. The constructor
 * registers the scenes with Extend as their extension, so a build refreshes scene_, controls_,
 * upgrades_ and levelUpCards_. Load and Step then feed placements_, while the offer and card
 * methods act on those handles between frames.
 */
#include "app/HeadlessArena.h"

#include "app/LevelUpPanel.h"
#include "arena/ArenaContent.h"
#include "battle_ui/CameraController.h"
#include "bots/BotController.h"
#include "bots/ZoningBotController.h"
#include "combat/ArenaController.h"
#include "combat/Player.h"
#include "combat/PlayerController.h"
#include "combat/PlayerInfo.h"
#include "combat/SessionUpgrades.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"

namespace ab {

HeadlessArena::HeadlessArena(std::shared_ptr<const ArenaContent> content,
                             const CrowdSettings& crowd, SceneExtension more)
    : more_(std::move(more)), navigation_(engine_, crowd) {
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

// more_ runs last: GameWorld's extension reads the controls and cards back through the accessors,
// so they must be stored first.
void HeadlessArena::Extend(Engine& engine, const ArenaScene& scene) {
    scene_ = scene;
    controls_ = PlayerControlsHud::Build(engine);
    const LevelUpPanel::Widgets panel = LevelUpPanel::Build(engine, *controls_.controller);
    upgrades_ = panel.upgrades;
    levelUpCards_ = panel.cards;
    if (more_) more_(engine, scene);
}

// Does nothing without a camera or when it already has a follow controller, so a repeated call
// adds no second one.
void HeadlessArena::FollowUser() {
    Camera* camera = scene_.camera;
    if (!camera || camera->GetComponent<CameraController>()) return;
    camera->gameObject().AddComponent<CameraController>()->playerController = controls_.controller;
}

// An unknown name returns before the log is cleared, so the old records stay; a load that fails
// later has already dropped them.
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

// The IsShown check keeps an open offer from being generated again before the user has chosen.
void HeadlessArena::OpenPendingOffer() {
    const Player* u = user();
    if (!upgrades_ || upgrades_->IsShown() || !u || u->IsDead || !u->Info) return;
    if (u->Info->AvailableUpgrades > 0) upgrades_->GenerateUpgrades();
}

// Cards 0 to 2 are in range; -1, 3 or a refused press returns false without calling onCardPressed.
bool HeadlessArena::PressLevelUpCard(int card) {
    if (card < 0 || card >= static_cast<int>(levelUpCards_.size())) return false;
    Button* button = levelUpCards_[static_cast<size_t>(card)];
    if (!button || !button->Press()) return false;
    if (onCardPressed) onCardPressed(card);
    return true;
}

Player* HeadlessArena::user() const {
    return scene_.controller ? scene_.controller->Player() : nullptr;
}

}  // namespace ab
