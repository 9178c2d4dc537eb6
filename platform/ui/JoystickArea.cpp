/*
 * Lends the movement stick to a pointer that lands in the area: on pointer down it moves the stick
 * under the pointer, then forwards that pointer's events until it goes up or is cancelled. The
 * floating flag ties these together, so events without a successful pointer down are not
 * forwarded. The stick is looked up again for each event, since the reference may be empty.
 */
#include "platform/ui/JoystickArea.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VirtualJoystick.h"

namespace ab {

bool JoystickArea::AcceptsPointer() const {
    const VirtualJoystick* stick = joystick.get();
    return isActiveAndEnabled() && stick && stick->AcceptsPointer();
}

void JoystickArea::OnPointerDown(const PointerEventData& e) {
    VirtualJoystick* stick = joystick.get();
    RectTransform* rt = stick ? stick->GetComponent<RectTransform>() : nullptr;
    const auto rect = rt ? rt->ScreenRect() : std::nullopt;
    if (!rect || rect->width() <= 0.f) return;
    // Kept only on the first pointer down; a second one while floating would record the displaced
    // position as home.
    if (!floating_) home_ = rt->anchoredPosition;
    floating_ = true;
    // Screen points to the canvas's units, whose y grows upwards.
    const float unitsPerPoint = rt->rectSize().x / rect->width();
    const Vec2 d = e.position - rect->center();
    rt->anchoredPosition += Vec2{d.x, -d.y} * unitsPerPoint;
    stick->OnPointerDown(e);
}

void JoystickArea::OnPointerMove(const PointerEventData& e) {
    if (VirtualJoystick* stick = joystick.get(); stick && floating_) stick->OnPointerMove(e);
}

void JoystickArea::OnPointerUp(const PointerEventData& e, bool over) {
    if (VirtualJoystick* stick = joystick.get(); stick && floating_) stick->OnPointerUp(e, over);
    // Comes after the stick has handled the event, and does nothing when it was not floating.
    ReturnHome();
}

void JoystickArea::OnPointerCancel() {
    if (VirtualJoystick* stick = joystick.get(); stick && floating_) stick->OnPointerCancel();
    ReturnHome();
}

void JoystickArea::ReturnHome() {
    if (!floating_) return;
    floating_ = false;
    if (VirtualJoystick* stick = joystick.get())
        if (RectTransform* rt = stick->GetComponent<RectTransform>()) rt->anchoredPosition = home_;
}

}  // namespace ab
