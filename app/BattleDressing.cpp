/*
 * Completes a loaded arena scene for display in one pass. Apply gathers the camera, walls,
 * obstacles and island for the HUD builder, then lays the backdrop, gives the camera its audio
 * listener and last works on the level-up panel, if the world has one. It all happens inside one
 * build scope, and the finished HUD goes back to the caller. Scene pieces that are absent are
 * handed on as null or skipped.
 */
#include "app/BattleDressing.h"

#include <string>
#include <vector>

#include "app/HeadlessArena.h"
#include "arena/ArenaDimensions.h"
#include "arena/ArenaLayout.h"
#include "art/arena/ArenaBackdrop.h"
#include "art/arena/ArenaThemes.h"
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
    // Runs before the title and badges are added, so it changes just the texts the panel already
    // had.
    for (Text* t : panel.gameObject().GetComponentsInChildren<Text>(true))
        t->font = font;
    Transform* root = &panel.transform();
    GameObject* title =
        UiKit::Widget(e, root, "Title", Vec2{0.5f, 1}, Vec2{0, -150}, Vec2{1400, 100});
    UiKit::Label(title, Localization::Instance().Translate("choose_upgrade"), L::kTitleSize,
                 L::kLabelColor);
    for (int k = 1; k <= 3; ++k) {
        // Cards are found by name, Card1 to Card3, and the badge shows the same number; a card
        // that is not there simply gets no badge.
        Transform* card = root->Find("Card" + std::to_string(k));
        if (!card) continue;
        GameObject* badge = UiKit::Widget(e, card, "Key", Vec2{0, 1}, Vec2{44, -44}, Vec2{64, 64});
        UiKit::Picture(badge, Color{0, 0, 0, 0.6f}, "Icons/Circle");
        UiKit::Label(badge, std::to_string(k), L::kNoticeSize, kBadgeColor);
    }
}

// The land around the arena and its bonus island, so the camera at an edge shows no void.
void BuildBackdrop(Engine& e, const ArenaScene& scene) {
    const ArenaLayout* layout = scene.layout;
    const ArenaTheme* theme = layout ? ArenaThemes::Find(layout->theme) : nullptr;
    // A missing layout leaves the theme null as well, so this one check also guards the uses of
    // layout below.
    if (!theme || !scene.root) return;
    std::vector<ArenaBackdrop::Footprint> floors;
    for (const ArenaLayout::Rect& r : layout->floors)
        floors.push_back({r.center, r.size});
    // The island lies apart from the arena's floors, so its footprint is added to the list for the
    // backdrop to take it into account too.
    floors.push_back({layout->bonusIsland.floor.center, layout->bonusIsland.floor.size});
    ArenaBackdrop::Build(e, &scene.root->transform(), *theme, floors,
                         ArenaDimensions::kFloorThickness);
}

}  // namespace

BattleHudBuilder::Hud BattleDressing::Apply(HeadlessArena& world, bool interactive,
                                            bool battleFlow) {
    Engine& e = world.engine();
    // Stays open until Apply returns, so the HUD, backdrop and panel additions are built as one
    // batch.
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
    BuildBackdrop(e, scene);
    // Apply leaves an existing listener alone, so the camera does not end up with a second one.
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
