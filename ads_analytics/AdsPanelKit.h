#pragma once

#include <functional>
#include <string>

#include "platform/core/Mathf.h"
#include "services/WidgetKit.h"

namespace ab {

class Button;
class Engine;
class GameObject;
class Text;
class Transform;

// The look shared by the ad wrapper's two panels (the consent panel and the waiting panel): a
// shade over the whole screen that blocks what lies below, a rounded card in the middle, texts
// in the player's language and pill buttons, on the builders every kit shares (WidgetKit).
// Sizes are canvas units at 1920 x 1080.
class AdsPanelKit : public WidgetKit {
public:
    static constexpr Color kShade{0.f, 0.f, 0.f, 0.62f};
    static constexpr Color kCard{0.13f, 0.15f, 0.23f, 0.98f};
    static constexpr Color kAccent{0.22f, 0.72f, 0.36f, 1.f};     // the main button
    static constexpr Color kSecondary{0.28f, 0.31f, 0.42f, 1.f};  // the other buttons
    static constexpr Color kText{1.f, 1.f, 1.f, 1.f};
    static constexpr Color kSoftText{0.82f, 0.85f, 0.93f, 1.f};
    static constexpr float kCorner = 26.f;
    static constexpr Vec2 kButtonSize{380.f, 96.f};
    static constexpr float kButtonTextSize = 38.f;

    struct Parts {
        GameObject* panel;  // the object to show and hide: its own canvas
        GameObject* card;
    };
    // A full-screen panel on its own canvas (`sortingOrder`) under `parent` (a root object when
    // null): the shade, and on it a card of `cardSize` in the middle. Returned active.
    static Parts Panel(Engine& engine, Transform* parent, std::string name, int sortingOrder,
                       Vec2 cardSize);
    // A wrapped label centred `position` from the card's `anchor`.
    static Text* Label(Engine& engine, GameObject* card, std::string name, Vec2 anchor,
                       Vec2 position, Vec2 size, std::string text, float fontSize,
                       const Color& color);
    // A pill button with a label, centred `position` from the card's bottom centre.
    static Button* PillButton(Engine& engine, GameObject* card, std::string name, Vec2 position,
                              const Color& color, std::string text, std::function<void()> click);
};

}  // namespace ab
