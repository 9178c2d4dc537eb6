#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Mathf.h"
#include "platform/ui/TextStyle.h"
#include "services/WidgetKit.h"

namespace ab {

class Button;
class Engine;
class GameObject;
class Image;
class Text;
class Transform;

// Builders for the widgets of the quests and daily-reward windows, in their look
// (RewardPanelLook), on the builders every kit shares (WidgetKit). Sizes and positions are
// canvas units; see RectTransform. Call them while a scene is being built (inside an
// Engine::BuildScope).
class RewardPanelKit : public WidgetKit {
public:
    // An image (a plain colour, rounded by `rounding`, or a sprite) that lets the pointer pass.
    static Image* Picture(GameObject* object, const Color& color, std::string_view sprite = {},
                          float rounding = 0.f);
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
