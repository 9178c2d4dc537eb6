/*
 * Checks that a finger could reach a button, then feeds a press and release at its centre into the
 * input state. Tap goes through CanTap and uses the same point, so the spot that was checked is
 * the spot pressed. The button's own action is not called here; it follows when the UI system
 * handles the input.
 */
#include "app/autoplay/UiTap.h"

#include "platform/input/InputState.h"
#include "platform/input/Key.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace ab {
namespace {

std::string PathOfObject(const GameObject& object) {
    std::string path = object.name();
    // Walks from the widget up to the root, putting each parent in front.
    for (const Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

}  // namespace

std::string UiTap::PathOf(const Button& button) {
    return PathOfObject(button.gameObject());
}

bool UiTap::CanTap(const Button& button, std::string* why) const {
    auto fail = [&](const std::string& reason) {
        if (why) *why = "the button " + PathOf(button) + " " + reason;
        return false;
    };
    if (!button.IsInteractable()) return fail("is hidden or not interactable");
    const RectTransform* rect = button.GetComponent<RectTransform>();
    if (!rect) return fail("has no place on the screen");
    const std::optional<UiRect> r = rect->ScreenRect();
    const UiSystem* ui = engine_.Service<UiSystem>();
    if (!r || r->empty() || !ui) return fail("is not on the screen");
    const Vec2 at = r->center();
    const Vec2 screen = ui->screenSize();
    // The far edges are excluded: on a screen 800 wide, 799 is inside and 800 is off.
    if (at.x < 0 || at.y < 0 || at.x >= screen.x || at.y >= screen.y)
        return fail("lies off the screen");
    // The handler decides; the top hit is looked up only to name what is in the way.
    const auto [handler, pointer] = ui->HandlerAt(at);
    if (handler == &button) return true;
    const GameObject* top = ui->TopHitAt(at);
    return fail(std::string("is covered by ") + (top ? PathOfObject(*top) : "nothing that reacts"));
}

std::string UiTap::Tap(const Button& button) {
    std::string why;
    if (!CanTap(button, &why)) return why;
    // No null tests are needed, as CanTap has just found both the component and its rectangle.
    const Vec2 at = button.GetComponent<RectTransform>()->ScreenRect()->center();
    input_.PointerDown(kPointerId, at);
    input_.PointerUp(kPointerId, at);
    return {};
}

void UiTap::Back() {
    input_.TapKey(Key::Escape);
}

}  // namespace ab
