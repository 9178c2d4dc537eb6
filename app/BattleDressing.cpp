#include "app/BattleDressing.h"

#include <string>

#include "app/HeadlessArena.h"
#include "battle_ui/BattleUiLook.h"
#include "battle_ui/LevelUpKeys.h"
#include "battle_ui/UiKit.h"
#include "combat/SessionUpgrades.h"
#include "league/BonusIsland.h"
#include "platform/audio/AudioListener.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "services/Localization.h"

namespace ab {
namespace {

using L = BattleUiLook;
const Color kBadgeColor{1.f, 0.85f, 0.3f, 1.f};

// The panel as the world built it, made readable in any language and for the keyboard.
void DressLevelUp(Engine& e, SessionUpgrades& panel) {
    const std::string font = Localization::Instance().FontAsset();
    for (Text* t : panel.gameObject().GetComponentsInChildren<Text>(true))
        t->font = font;
    Transform* root = &panel.transform();
    GameObject* title =
        UiKit::Widget(e, root, "Title", Vec2{0.5f, 1}, Vec2{0, -150}, Vec2{1400, 100});
    UiKit::Label(title, Localization::Instance().Translate("choose_upgrade"), L::kTitleSize,
                 L::kLabelColor);
    for (int k = 1; k <= 3; ++k) {
        Transform* card = root->Find("Card" + std::to_string(k));
        if (!card) continue;
        GameObject* badge = UiKit::Widget(e, card, "Key", Vec2{0, 1}, Vec2{44, -44}, Vec2{64, 64});
        UiKit::Picture(badge, Color{0, 0, 0, 0.6f}, "Icons/Circle");
        UiKit::Label(badge, std::to_string(k), L::kNoticeSize, kBadgeColor);
    }
}

}  // namespace

BattleHudBuilder::Hud BattleDressing::Apply(HeadlessArena& world, bool interactive,
                                            bool battleFlow) {
    Engine& e = world.engine();
    Engine::BuildScope scope(e);
    const ArenaScene& scene = world.scene();
    BattleHudBuilder::SceneParts parts;
    parts.camera = scene.camera;
    parts.controller = world.controls().controller;
    parts.walls = scene.walls;
    parts.obstacles = scene.root ? scene.root->transform().Find("Obstacles") : nullptr;
    parts.island = scene.bonusIsland ? &scene.bonusIsland->gameObject() : nullptr;
    parts.killFeedListener = !battleFlow;
    BattleHudBuilder::Hud hud = BattleHudBuilder::Build(e, parts);
    if (scene.camera && !scene.camera->GetComponent<AudioListener>())
        scene.camera->gameObject().AddComponent<AudioListener>();
    if (SessionUpgrades* panel = world.upgrades()) DressLevelUp(e, *panel);
    if (interactive) {
        if (SessionUpgrades* panel = world.upgrades())  // the GameController opens offers
            LevelUpKeys::Install(e, *panel, world.controls().router, !battleFlow);
    }
    return hud;
}

}  // namespace ab
