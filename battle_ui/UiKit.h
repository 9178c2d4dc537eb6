#pragma once

#include <string>

#include "platform/core/Mathf.h"
#include "platform/ui/TextStyle.h"

namespace ab {

class Engine;
class GameObject;
class Image;
class Text;
class Transform;

// Small builders for the battle HUD's widgets (objects with a RectTransform and a graphic).
// Sizes and positions are canvas units; see RectTransform for anchors.
class UiKit {
public:
    // An object with a fixed-size RectTransform centred `position` from the parent's `anchor`.
    static GameObject* Widget(Engine& engine, Transform* parent, std::string name, Vec2 anchor,
                              Vec2 position, Vec2 size);
    // A widget filling its parent, shrunk by `inset` on every side.
    static GameObject* Fill(Engine& engine, Transform* parent, std::string name, float inset = 0);
    // A plain or icon image that lets the pointer pass.
    static Image* Picture(GameObject* object, const Color& color, std::string sprite = {});
    // A label in the font set of the player's language.
    static Text* Label(GameObject* object, std::string text, float size, const Color& color,
                       TextAnchor alignment = TextAnchor::MiddleCenter);
};

}  // namespace ab
