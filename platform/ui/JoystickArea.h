#pragma once

#include "platform/core/Mathf.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandler.h"

namespace ab {

class VirtualJoystick;

// A stretch of the screen where the movement stick comes to the thumb: a pointer that goes
// down anywhere on this widget (and on nothing above it) moves the stick so that its centre is
// under the pointer and hands the pointer to it, so dragging from there steers at once. When
// the pointer goes up the stick returns to where it rests. The stick, drawn above the area,
// still takes a pointer that lands on it directly. Needs a graphic that takes hits on its own
// object (a transparent image does) to receive pointers.
class JoystickArea : public Component, public PointerHandler {
public:
    Ref<VirtualJoystick> joystick;

    bool AcceptsPointer() const override;
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerMove(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e, bool over) override;
    void OnPointerCancel() override;
    void OnDisable() override { OnPointerCancel(); }

    bool floating() const { return floating_; }

private:
    void ReturnHome();
    Vec2 home_{0};  // the stick's anchored position at rest
    bool floating_ = false;
};

}  // namespace ab
