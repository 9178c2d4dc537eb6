/*
 * Builds the battle's top HUD in one pass and hands back pointers to the parts that change in
 * play, so the caller can set them without searching the tree. Every widget hangs from the
 * safe-area panel, not straight from the canvas. Positions are widget centres measured from the
 * anchor with y upwards, which is why they include half a size and are negative below the top
 * edge. Level 1 and the zeros are starting values for the caller to overwrite.
 */
#include "battle_ui/TopHudScreen.h"

#include <string>

#include "art/ui/BattleUiSprites.h"
#include "battle_ui/BattleFlowLook.h"
#include "battle_ui/UiKit.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeAreaController.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/Localization.h"

namespace ab {
namespace {

using L = BattleFlowLook;

// Dresses `widget` as a HUD chip: the pale rim on the widget, the dark face as its first
// child, so what is added after it draws on the face.
void Chip(Engine& e, GameObject* widget, float radius) {
    // The face's radius is smaller by the rim's width, so both arcs share a centre and the rim
    // keeps one width round the corners. `radius` must exceed kHudRimWidth for that.
    UiKit::Picture(widget, L::kHudRim)->cornerRadius = radius;
    GameObject* face = UiKit::Fill(e, &widget->transform(), "Face", L::kHudRimWidth);
    UiKit::Picture(face, L::kHudChip)->cornerRadius = radius - L::kHudRimWidth;
}

// A dark rounded chip at a top corner, with an icon at its left and a value beside it.
Text* Counter(Engine& e, Transform* root, const std::string& name, Vec2 anchor, Vec2 position,
              const std::string& icon, const Color& iconColor) {
    GameObject* chip = UiKit::Widget(e, root, name, anchor, position, L::kCounterChipSize);
    Chip(e, chip, L::kCounterChipSize.y * 0.5f);
    // Centred 44 from the left edge and 52 wide, the icon covers 18 to 70. The value starts at 80
    // and stops 18 short of the right edge, matching the icon's margin.
    GameObject* glyph =
        UiKit::Widget(e, &chip->transform(), "Icon", Vec2{0, 0.5f}, Vec2{44, 0}, Vec2{52});
    UiKit::Picture(glyph, iconColor, icon);
    GameObject* value = UiKit::Fill(e, &chip->transform(), "Value");
    value->GetComponent<RectTransform>()->Stretch(Vec2{80, 0}, Vec2{18, 0});
    return UiKit::Label(value, "0", L::kValueSize, L::kText, TextAnchor::MiddleLeft);
}

}  // namespace

TopHudScreen::Widgets TopHudScreen::Build(Engine& e, std::function<void()> openMenu) {
    Engine::BuildScope scope(e);
    Widgets w;
    w.canvas = e.CreateObject("TopHud");
    w.canvas->AddComponent<Canvas>()->sortingOrder = L::kTopHudOrder;
    Transform* root = SafeAreaController::Panel(e, &w.canvas->transform());
    const float m = L::kHudMargin;

    // Top left: the menu button, then the level and its experience bar.
    const Vec2 menuAt{m + L::kMenuButtonSize.x * 0.5f, -m - L::kMenuButtonSize.y * 0.5f};
    // The label is empty because the pause picture takes its place. The button's own image has the
    // rim colour and shows as a rim once the face lies inside it.
    w.menuButton = UiKit::TextButton(e, root, "MenuButton", Vec2{0, 1}, menuAt, L::kMenuButtonSize,
                                     L::kHudRim, {}, L::kText, std::move(openMenu));
    GameObject* face = UiKit::Fill(e, &w.menuButton->transform(), "Face", L::kHudRimWidth);
    Image* faceImage = UiKit::Picture(face, L::kHudChip);
    faceImage->cornerRadius = L::kButtonRadius - L::kHudRimWidth;
    w.menuButton->targetGraphic = faceImage;  // the press shows on the face
    GameObject* pause =
        UiKit::Widget(e, &w.menuButton->transform(), "Pause", Vec2{0.5f}, Vec2{0}, Vec2{56});
    UiKit::Picture(pause, L::kText, std::string(BattleUiSprites::kPause));

    // Half the button, a gap of 16 and half the chip lead from one centre to the other; the shared
    // y lines them up whatever their heights.
    const Vec2 chipAt{menuAt.x + L::kMenuButtonSize.x * 0.5f + 16.f + L::kLevelChipSize.x * 0.5f,
                      menuAt.y};
    GameObject* chip = UiKit::Widget(e, root, "Level", Vec2{0, 1}, chipAt, L::kLevelChipSize);
    Chip(e, chip, 20.f);
    GameObject* levelText = UiKit::Widget(e, &chip->transform(), "Text", Vec2{0.5f, 1},
                                          Vec2{0, -30}, Vec2{L::kXpBarSize.x, 50});
    w.level = UiKit::Label(levelText, Localization::Instance().Translate("lvl_n", {1}),
                           L::kBodySize, L::kText, TextAnchor::MiddleLeft);
    GameObject* bar =
        UiKit::Widget(e, &chip->transform(), "XpBar", Vec2{0.5f, 0}, Vec2{0, 24}, L::kXpBarSize);
    UiKit::Picture(bar, L::kInset)->cornerRadius = L::kXpBarSize.y * 0.5f;
    GameObject* fill = UiKit::Fill(e, &bar->transform(), "Fill");
    UiKit::Picture(fill, L::kXpFill)->cornerRadius = L::kXpBarSize.y * 0.5f;
    w.xpBar = bar->AddComponent<Slider>();
    // For display: input must not move the bar, since its value is the user's experience.
    w.xpBar->interactable = false;
    w.xpBar->fillRect = fill->GetComponent<RectTransform>();

    // Top centre: how many are still standing (shown in league only).
    w.alive = UiKit::Widget(e, root, "Alive", Vec2{0.5f, 1},
                            Vec2{0, -m - L::kAliveChipSize.y * 0.5f}, L::kAliveChipSize);
    Chip(e, w.alive, L::kAliveChipSize.y * 0.5f);
    // Covers 15 to 185 from the chip's left edge, right-aligned so that a short translation still
    // ends on the count's side.
    GameObject* aliveLabel = UiKit::Widget(e, &w.alive->transform(), "Label", Vec2{0, 0.5f},
                                           Vec2{100, 0}, Vec2{170, 60});
    UiKit::Label(aliveLabel, Localization::Instance().Translate("players_alive"), L::kSmallSize,
                 L::kMuted, TextAnchor::MiddleRight);
    GameObject* count = UiKit::Widget(e, &w.alive->transform(), "Count", Vec2{1, 0.5f},
                                      Vec2{-62, 0}, Vec2{100, 70});
    w.players = UiKit::Label(count, "0", L::kValueSize, L::kText);

    // Top right: coins at the corner, kills beside them.
    const float y = -m - L::kCounterChipSize.y * 0.5f;
    const float x = -m - L::kCounterChipSize.x * 0.5f;
    w.coins = Counter(e, root, "Coins", Vec2{1, 1}, Vec2{x, y}, "Icons/Coin", L::kGold);
    // One chip width plus 16 further left, which leaves 16 between the two chips.
    w.kills = Counter(e, root, "Kills", Vec2{1, 1}, Vec2{x - L::kCounterChipSize.x - 16.f, y},
                      "Icons/Skull", L::kText);

    // The kill-streak banner.
    GameObject* banner =
        UiKit::Widget(e, root, "Streak", Vec2{0.5f, 0.74f}, Vec2{0}, Vec2{1400, 120});
    w.streak = UiKit::ShadowedLabel(e, banner, {}, L::kStreakSize, L::kGold);
    // This switches off the front text alone. The shadow is a separate object that stays active,
    // and its TextShadow drops its alpha to none while the label is hidden, so showing the banner
    // takes just this one object.
    w.streak->gameObject().SetActive(false);
    return w;
}

}  // namespace ab
