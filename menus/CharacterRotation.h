#pragma once

#include "platform/core/Mathf.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandler.h"

namespace ab {

class Transform;

// Turns the menu's character rig: a drag on this widget's area (mouse or finger) turns `target`
// about its own up axis by minus the pointer's horizontal travel in pixels, in degrees, since
// the last drag event. The keyboard (Q and E) and a controller's right stick turn it too, at
// kDegreesPerSecond.
class CharacterRotation : public Component, public PointerHandler {
public:
    static constexpr float kDegreesPerSecond = 180.f;

    Ref<Transform> target;
    Vec2 lastMousePosition{0};

    // Turns the target by `degrees` about its up axis.
    void Turn(float degrees);

    void Update() override;

    bool AcceptsPointer() const override { return isActiveAndEnabled(); }
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override { lastMousePosition = e.position; }
    void OnPointerMove(const PointerEventData& e) override;
};

}  // namespace ab
