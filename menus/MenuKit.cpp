/*
 * Puts together the menu's styled widgets from simpler pieces: outlined labels, buttons, dialog
 * frames, tooltips and badges. The larger builders use the smaller ones, so a change to Label or
 * Caption reaches the buttons, dialog titles, tooltips and badges as well. Nothing is kept between
 * calls: each one creates its objects under the given parent and returns what the caller needs for
 * wiring, or nothing in the case of a tooltip.
 */
#include "menus/MenuKit.h"

#include "art/menu/MenuSprites.h"
#include "menus/DetailsController.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ab {
namespace {

constexpr float kIconShare = 0.62f;   // an icon's side, as a share of its button's height
constexpr float kLabelInset = 0.06f;  // the label's side margins, as a share of the width
constexpr float kDialogTab = 96.f;    // header height
constexpr Vec2 kTooltip{440.f, 130.f};

}  // namespace

Text* MenuKit::Label(GameObject* object, std::string text, float size, const Color& color,
                     TextAnchor alignment, bool outlined) {
    Text* label = WidgetKit::Label(object, std::move(text), size, color, alignment);
    // Without the flag the outline stays as WidgetKit::Label left it.
    if (outlined) {
        label->outlineColor = MenuLook::kOutline;
        label->outlineWidth = MenuLook::kOutlineWidth;
    }
    return label;
}

// Makes a child that fills the parent, less the same inset on each side, and is always outlined.
// Callers that need uneven margins stretch the returned text's rectangle again.
Text* MenuKit::Caption(Engine& e, Transform* parent, std::string name, std::string text, float size,
                       const Color& color, TextAnchor alignment, float inset) {
    return Label(Fill(e, parent, std::move(name), Vec2{inset}, Vec2{inset}), std::move(text), size,
                 color, alignment, true);
}

// The label gets whatever width the icon leaves. When the icon name is empty no picture is made
// and parts.icon is not assigned.
MenuKit::ButtonParts MenuKit::TextButton(Engine& e, Transform* parent, std::string name,
                                         Vec2 anchor, Vec2 position, Vec2 size, const Color& color,
                                         std::string text, std::function<void()> onClick,
                                         std::string_view icon, float textSize) {
    ButtonParts parts;
    parts.object = Widget(e, parent, std::move(name), anchor, position, size);
    parts.face = Picture(parts.object, color, MenuSprites::kButton, true);
    parts.button = parts.object->AddComponent<Button>(std::move(onClick));
    Transform* t = &parts.object->transform();
    // For a 420 by 120 button the margin is 25.2 and the icon's side 74.4, so the label starts at
    // 99.6; without an icon it starts at 25.2.
    float left = size.x * kLabelInset;
    if (!icon.empty()) {
        const float side = size.y * kIconShare;
        GameObject* i = Widget(e, t, "Icon", Vec2{0.f, 0.5f},
                               Vec2{left + side * 0.5f, size.y * 0.04f}, Vec2{side});
        parts.icon = Picture(i, MenuLook::kText, icon);
        left += side;
    }
    // The inset at the foot alone, 9.6 at a height of 120, lifts the text's middle by 4.8, the
    // same as the icon's 0.04 of the height.
    GameObject* label =
        Fill(e, t, "Label", Vec2{left, size.y * 0.08f}, Vec2{size.x * kLabelInset, 0.f});
    parts.label =
        Label(label, std::move(text), textSize, MenuLook::kText, TextAnchor::MiddleCenter, true);
    return parts;
}

MenuKit::ButtonParts MenuKit::IconButton(Engine& e, Transform* parent, std::string name,
                                         Vec2 anchor, Vec2 position, Vec2 size, const Color& color,
                                         std::string_view icon, std::function<void()> onClick) {
    ButtonParts parts;
    parts.object = Widget(e, parent, std::move(name), anchor, position, size);
    parts.face = Picture(parts.object, color, MenuSprites::kButton, true);
    parts.button = parts.object->AddComponent<Button>(std::move(onClick));
    // Both sides are scaled, so the icon keeps the button's proportions: a 96-unit square gets one
    // of about 59.5.
    GameObject* i = Widget(e, &parts.object->transform(), "Icon", Vec2{0.5f},
                           Vec2{0.f, size.y * 0.04f}, size * kIconShare);
    parts.icon = Picture(i, MenuLook::kText, icon);
    return parts;
}

// Returns the full-screen shade, still active, so the caller can fill it and then hide it. Callers
// find the inner frame by the name "Panel". The backdrop is made first so that it lies beneath the
// panel.
GameObject* MenuKit::Dialog(Engine& e, Transform* root, std::string name, Vec2 size,
                            std::string title) {
    GameObject* shade = Fill(e, root, std::move(name));
    Backdrop(e, &shade->transform(), MenuLook::kShade);
    GameObject* panel = Widget(e, &shade->transform(), "Panel", Vec2{0.5f}, Vec2{0.f}, size);
    Picture(panel, MenuLook::kPanel, MenuSprites::kPanel, true);
    // 12 narrower than the panel and 6 below its top, so the panel's edge shows around it. It
    // covers 6 to 102 from the top, and content should start below that.
    GameObject* tab = Widget(e, &panel->transform(), "Header", Vec2{0.5f, 1.f},
                             Vec2{0.f, -kDialogTab * 0.5f - 6.f}, Vec2{size.x - 12.f, kDialogTab});
    Picture(tab, MenuLook::kHeader, MenuSprites::kTab);
    Caption(e, &tab->transform(), "Title", std::move(title), MenuLook::kLarge, MenuLook::kText,
            TextAnchor::MiddleCenter);
    return shade;
}

void MenuKit::Tooltip(Engine& e, GameObject& owner, std::string text, bool above) {
    const Vec2 anchor = above ? Vec2{0.5f, 1.f} : Vec2{0.f, 0.5f};
    // Leaves 12 between the tip and the owner's top edge, or 16 between the tip and its left edge.
    const Vec2 at = above ? Vec2{0.f, kTooltip.y / 2 + 12.f} : Vec2{-kTooltip.x / 2 - 16.f, 0.f};
    GameObject* tip = Widget(e, &owner.transform(), "Details", anchor, at, kTooltip);
    Picture(tip, MenuLook::kPanelDeep, MenuSprites::kPanel);
    Text* label = Caption(e, &tip->transform(), "Text", std::move(text), MenuLook::kTiny,
                          MenuLook::kText, TextAnchor::MiddleCenter, 16.f);
    label->wrap = true;
    // The controller sits on the owner, not on the tip, because the tip is switched off below. The
    // preferred side matches the position chosen above.
    auto* details = owner.AddComponent<DetailsController>();
    details->details = tip;
    details->prefer = above ? TooltipPlacement::Prefer::Above : TooltipPlacement::Prefer::Left;
    tip->SetActive(false);
}

// Call this after the buttons exist, since the first one to be focused is passed in. The cancel
// handler belongs to this panel's group alone.
FocusGroup* MenuKit::Keys(GameObject& panel, std::function<void()> onCancel, Button* first) {
    auto* group = panel.AddComponent<FocusGroup>();
    group->onCancel = std::move(onCancel);
    group->firstSelected = first;
    return group;
}

// Returns the number's text, not the circle; a caller that wants to hide the badge has to take the
// text's parent. The number's size follows the circle: 56 gives 33.6.
Text* MenuKit::Badge(Engine& e, Transform* parent, Vec2 anchor, Vec2 position, float size,
                     const Color& color) {
    GameObject* badge = Widget(e, parent, "Badge", anchor, position, Vec2{size});
    Picture(badge, color, "Icons/Circle");
    return Caption(e, &badge->transform(), "Value", "", size * 0.6f);
}

}  // namespace ab
