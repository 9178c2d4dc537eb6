#pragma once

#include <string>
#include <string_view>

#include "platform/core/Mathf.h"
#include "platform/ui/TextStyle.h"

namespace ab {

class Engine;
class GameObject;
class Image;
class Text;
class Transform;

// The builders every screen's kit shares (the battle HUD's UiKit, the menus' MenuKit, the
// reward windows' RewardPanelKit, the ad panels' AdsPanelKit): objects with a RectTransform,
// pictures that let the pointer pass, and labels in the font set of the player's language,
// which is why it sits with the texts. The kits derive from it and add the widgets of their
// own look. Sizes and positions are canvas units; see RectTransform. Call them while a scene
// is being built (inside an Engine::BuildScope).
class WidgetKit {
public:
    // A fixed-size widget whose `pivot` sits `position` away from the parent's `anchor` point.
    static GameObject* Widget(Engine& engine, Transform* parent, std::string name, Vec2 anchor,
                              Vec2 position, Vec2 size, Vec2 pivot = Vec2{0.5f});
    // A widget filling its parent, shrunk by `inset` on every side.
    static GameObject* Fill(Engine& engine, Transform* parent, std::string name, float inset = 0.f);
    // A widget filling its parent, shrunk by `insetMin` (left, bottom) and `insetMax` (right,
    // top).
    static GameObject* Fill(Engine& engine, Transform* parent, std::string name, Vec2 insetMin,
                            Vec2 insetMax);
    // An image (a plain colour or a sprite) that lets the pointer pass unless `blocks`.
    static Image* Picture(GameObject* object, const Color& color, std::string_view sprite = {},
                          bool blocks = false);
    // A backdrop under the other widgets of `parent` that covers the whole window (ScreenFill),
    // even where `parent` keeps to the safe area, and stops the pointer: a dialog's shade, a
    // screen's floor.
    static Image* Backdrop(Engine& engine, Transform* parent, const Color& color);
    // A label in the font set of the player's language.
    static Text* Label(GameObject* object, std::string text, float size,
                       const Color& color = Color{1, 1, 1, 1},
                       TextAnchor alignment = TextAnchor::MiddleCenter);
};

}  // namespace ab
