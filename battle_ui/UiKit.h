#pragma once

#include <functional>
#include <string>

#include "platform/core/Mathf.h"
#include "platform/ui/TextStyle.h"
#include "services/WidgetKit.h"

namespace ab {

class AdsLoader;
class Button;
class Engine;
class GameObject;
class Image;
class Text;
class Transform;

// The battle HUD's widgets (objects with a RectTransform and a graphic), on the builders every
// kit shares (WidgetKit: Widget, Fill, Picture, Label). Sizes and positions are canvas units;
// see RectTransform for anchors.
class UiKit : public WidgetKit {
public:
    // A label with a dark copy of itself a few units below and to the right, readable over the
    // battle whatever lies behind it: two children of `object`, "Shadow" and "Text". Returns
    // the front text (the copy follows it each frame).
    static Text* ShadowedLabel(Engine& engine, GameObject* object, std::string text, float size,
                               const Color& color, TextAnchor alignment = TextAnchor::MiddleCenter);
    // A frame of `thickness` canvas units just inside the widget's edges, with nothing in
    // between (so what lies under the widget — the 3D scene — shows through).
    static void Outline(Engine& engine, GameObject* object, const Color& color, float thickness);
    // A rounded panel: a thin edge in `edge` around a body in `color`. Returns the body.
    static Image* Card(Engine& engine, GameObject* object, const Color& color, const Color& edge,
                       float radius);
    // The waiting panel of a rewarded video (AdsLoaderPanel), which Esc and the controller's B
    // give up on like its cancel button, even while a screen under it has the keys.
    static AdsLoader* VideoLoader(Engine& engine);
    // A rounded button with a centred label (and an icon left of it when `icon` is set);
    // `onClick` runs on a tap, a click, Enter or the controller's A while it is focused.
    static Button* TextButton(Engine& engine, Transform* parent, std::string name, Vec2 anchor,
                              Vec2 position, Vec2 size, const Color& color, std::string label,
                              const Color& labelColor, std::function<void()> onClick,
                              std::string icon = {});
};

}  // namespace ab
