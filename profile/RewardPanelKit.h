#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Mathf.h"
#include "platform/ui/TextStyle.h"

namespace ab {

class Button;
class Engine;
class GameObject;
class Image;
class Text;
class Transform;

// Builders for the widgets of the quests and daily-reward windows, in their look
// (RewardPanelLook). Sizes and positions are canvas units; see RectTransform. Call them while
// a scene is being built (inside an Engine::BuildScope).
class RewardPanelKit {
public:
    // A fixed-size widget whose `pivot` sits `position` away from the parent's `anchor` point.
    static GameObject* Widget(Engine& e, Transform* parent, std::string name, Vec2 anchor,
                              Vec2 position, Vec2 size, Vec2 pivot = Vec2{0.5f});
    // A widget filling its parent, shrunk by `inset` on every side.
    static GameObject* Fill(Engine& e, Transform* parent, std::string name, float inset = 0.f);
    // An image (a plain colour, rounded by `rounding`, or a sprite) that lets the pointer pass.
    static Image* Picture(GameObject* object, const Color& color, std::string_view sprite = {},
                          float rounding = 0.f);
    // A label in the font set of the player's language.
    static Text* Label(GameObject* object, std::string text, float size,
                       const Color& color = Color{1, 1, 1, 1},
                       TextAnchor alignment = TextAnchor::MiddleCenter);
    // A rounded button of `color` with a centred label; a click runs `onClick`.
    static Button* TextButton(Engine& e, Transform* parent, std::string name, Vec2 anchor,
                              Vec2 position, Vec2 size, const Color& color, std::string text,
                              std::function<void()> onClick);
    // The window frame: a full-screen shade that blocks the pointer (returned; show and hide
    // it), a rounded panel "Panel" of `size` in its middle and a header band with `title`.
    static GameObject* Window(Engine& e, Transform* parent, std::string name, Vec2 size,
                              std::string title);
    // The panel of a window made by Window.
    static Transform* PanelOf(GameObject* window);
};

}  // namespace ab
