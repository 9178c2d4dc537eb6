/*
 * Builds the common frame and controls of the ad panels as a small object tree: a canvas object
 * holds the shade, the shade holds the card, and labels and buttons hang from the card. Callers
 * show or hide the whole tree through the returned panel and add their content to the returned
 * card.
 */
#include "ads_analytics/AdsPanelKit.h"

#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ab {

AdsPanelKit::Parts AdsPanelKit::Panel(Engine& e, Transform* parent, std::string name,
                                      int sortingOrder, Vec2 cardSize) {
    GameObject* panel = e.CreateObject(std::move(name), parent);
    panel->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    GameObject* shade = Fill(e, &panel->transform(), "Shade");
    shade->AddComponent<Image>(kShade);  // a pointer target: nothing below takes a tap
    GameObject* card = Widget(e, &shade->transform(), "Card", Vec2{0.5f}, Vec2{0}, cardSize);
    card->AddComponent<Image>(kCard)->cornerRadius = kCorner;
    return {panel, card};
}

Text* AdsPanelKit::Label(Engine& e, GameObject* card, std::string name, Vec2 anchor, Vec2 position,
                         Vec2 size, std::string text, float fontSize, const Color& color) {
    GameObject* o = Widget(e, &card->transform(), std::move(name), anchor, position, size);
    // Qualified because this class's own Label hides the base class's function of the same name.
    Text* label = WidgetKit::Label(o, std::move(text), fontSize, color);
    label->wrap = true;
    return label;
}

Button* AdsPanelKit::PillButton(Engine& e, GameObject* card, std::string name, Vec2 position,
                                const Color& color, std::string text, std::function<void()> click) {
    GameObject* o =
        Widget(e, &card->transform(), std::move(name), Vec2{0.5f, 0.f}, position, kButtonSize);
    // Half of the height of 96 gives a radius of 48, which makes the ends full half circles.
    o->AddComponent<Image>(color)->cornerRadius = kButtonSize.y / 2;
    Button* button = o->AddComponent<Button>(std::move(click));
    // The button object stands in for the card here, so the label is centred on the button and
    // wraps within its size.
    Label(e, o, "Label", Vec2{0.5f}, Vec2{0}, kButtonSize, std::move(text), kButtonTextSize, kText);
    return button;
}

}  // namespace ab
