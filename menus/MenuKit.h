#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "menus/MenuLook.h"
#include "platform/core/Mathf.h"
#include "platform/ui/TextStyle.h"
#include "services/WidgetKit.h"

namespace ab {

class Button;
class Engine;
class FocusGroup;
class GameObject;
class Image;
class Text;
class Transform;

// Builders for the menus' widgets (objects with a RectTransform and their graphics), in the
// menus' look (MenuLook, MenuSprites), on the builders every kit shares (WidgetKit: Widget,
// Fill, Picture). Sizes and positions are canvas units; see RectTransform. Call them while a
// scene is being built.
class MenuKit : public WidgetKit {
public:
    struct ButtonParts {
        GameObject* object = nullptr;
        Button* button = nullptr;
        Image* face = nullptr;
        Text* label = nullptr;  // none for an icon-only button
        Image* icon = nullptr;  // none for a text-only button
    };

    // A label in the font set of the player's language, outlined when `outlined`.
    static Text* Label(GameObject* object, std::string text, float size,
                       const Color& color = MenuLook::kText,
                       TextAnchor alignment = TextAnchor::MiddleCenter, bool outlined = false);
    // A label on its own child object filling `parent` (inset by `inset` on every side).
    static Text* Caption(Engine& e, Transform* parent, std::string name, std::string text,
                         float size, const Color& color = MenuLook::kText,
                         TextAnchor alignment = TextAnchor::MiddleCenter, float inset = 0.f);
    // A game button (MenuSprites::kButton) in `color` with a label and, when `icon` names a
    // sprite, an icon before it. A click runs `onClick`.
    static ButtonParts TextButton(Engine& e, Transform* parent, std::string name, Vec2 anchor,
                                  Vec2 position, Vec2 size, const Color& color, std::string text,
                                  std::function<void()> onClick, std::string_view icon = {},
                                  float textSize = MenuLook::kBody);
    // A round or square button showing only an icon.
    static ButtonParts IconButton(Engine& e, Transform* parent, std::string name, Vec2 anchor,
                                  Vec2 position, Vec2 size, const Color& color,
                                  std::string_view icon, std::function<void()> onClick);
    // A modal dialog under `root` (a canvas object): a full-screen shade that blocks the
    // pointer, a panel of `size` in the middle with a header tab carrying `title`. Returns the
    // shade (show and hide it); the panel is its child "Panel".
    static GameObject* Dialog(Engine& e, Transform* root, std::string name, Vec2 size,
                              std::string title);
    // A tooltip over `owner`: a hidden panel with `text` above it, shown while the mouse rests
    // on `owner` or the focus is on it (DetailsController). `above` false puts it to the left.
    // `owner` must stop the pointer (a blocking picture) for the mouse to find it.
    static void Tooltip(Engine& e, GameObject& owner, std::string text, bool above = true);
    // Lets the keyboard and a controller drive `panel` (FocusGroup): the focus starts on
    // `first` (else the panel's first button); Escape or B runs `onCancel` (with none, Escape
    // stays the back key). The menu's own panels pass MenuController::Navigate, so back closes
    // them in its fixed order whichever is drawn on top.
    static FocusGroup* Keys(GameObject& panel, std::function<void()> onCancel,
                            Button* first = nullptr);
    // A small round badge with a number (finished quests, new items).
    static Text* Badge(Engine& e, Transform* parent, Vec2 anchor, Vec2 position, float size,
                       const Color& color);
};

}  // namespace ab
