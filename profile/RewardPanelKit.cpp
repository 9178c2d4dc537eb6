/*
 * Assembles the frame and controls of the reward windows by nesting WidgetKit primitives and
 * styling them from RewardPanelLook. Window builds a shade holding the panel, and the panel holds
 * the header. PanelOf later finds that panel by name so that content can be added to it.
 */
#include "profile/RewardPanelKit.h"

#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "profile/RewardPanelLook.h"

namespace ab {

using L = RewardPanelLook;

Image* RewardPanelKit::Picture(GameObject* object, const Color& color, std::string_view sprite,
                               float rounding) {
    // The WidgetKit qualifier is required: an unqualified call would pick this overload with its
    // default rounding and recurse without end.
    Image* image = WidgetKit::Picture(object, color, sprite);
    image->cornerRadius = rounding;
    return image;
}

Button* RewardPanelKit::TextButton(Engine& e, Transform* parent, std::string name, Vec2 anchor,
                                   Vec2 position, Vec2 size, const Color& color, std::string text,
                                   std::function<void()> onClick) {
    GameObject* o = Widget(e, parent, std::move(name), anchor, position, size);
    // The face is added directly, not through Picture, whose images let the pointer pass and would
    // not take the click.
    Image* face = o->AddComponent<Image>(color);
    face->cornerRadius = L::kButtonRounding;
    auto* button = o->AddComponent<Button>(std::move(onClick));
    button->targetGraphic = face;
    Label(Fill(e, &o->transform(), "Label", 6.f), std::move(text), L::kBody, L::kText);
    return button;
}

GameObject* RewardPanelKit::Window(Engine& e, Transform* parent, std::string name, Vec2 size,
                                   std::string title) {
    GameObject* shade = Fill(e, parent, std::move(name));
    Backdrop(e, &shade->transform(), L::kShade);  // blocks the menu below
    // PanelOf looks this object up by the name "Panel", so both must change together.
    GameObject* panel = Widget(e, &shade->transform(), "Panel", Vec2{0.5f}, Vec2{0}, size);
    panel->AddComponent<Image>(L::kPanel)->cornerRadius = L::kPanelRounding;
    GameObject* header = Widget(e, &panel->transform(), "Header", Vec2{0.5f, 1.f}, Vec2{0},
                                Vec2{size.x, L::kHeaderHeight}, Vec2{0.5f, 1.f});
    Picture(header, L::kHeader, {}, L::kPanelRounding);
    // Square lower corners where the band meets the panel.
    GameObject* base = Widget(e, &header->transform(), "Base", Vec2{0.5f, 0}, Vec2{0},
                              Vec2{size.x, L::kPanelRounding}, Vec2{0.5f, 0});
    // Rounding stays at its default of 0, and the strip is 28 units high, the header's corner
    // radius, so it just covers the rounded lower corners.
    Picture(base, L::kHeader);
    Label(Fill(e, &header->transform(), "Title", 10.f), std::move(title), L::kTitle, L::kText);
    return shade;
}

Transform* RewardPanelKit::PanelOf(GameObject* window) {
    return window->transform().Find("Panel");
}

}  // namespace ab
