#pragma once

#include <cstdint>

#include "platform/core/Mathf.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace ab {

// The on-screen movement stick. A pointer that goes down on it and drags deflects it: the axes
// are the pointer's offset from the stick's centre divided by the travel radius (half the
// smaller side of its rectangle times handleRange), with screen up as +vertical, limited to the
// unit circle; deflections below deadZone read as rest. Releasing it returns it to rest.
// While no pointer holds it, it shows the keyboard or controller input routed to it
// (SetExternalInput), so every device moves the player through these same axes.
class VirtualJoystick : public Component, public PointerHandler {
public:
    float handleRange = 1.f;    // 0..1 of the half size
    float deadZone = 0.f;       // 0..1 of full deflection
    Ref<RectTransform> handle;  // optional knob, moved to show the deflection

    float Horizontal() const { return Direction().x; }  // -1..1, +1 right
    float Vertical() const { return Direction().y; }    // -1..1, +1 up
    Vec2 Direction() const { return held_ ? pointerAxes_ : external_; }
    bool isHeld() const { return held_; }

    // This frame's input from the keyboard or a controller (length clamped to 1).
    void SetExternalInput(Vec2 axes);

    void OnDisable() override { Release(); }
    void LateUpdate() override { MoveHandle(); }

    bool AcceptsPointer() const override { return isActiveAndEnabled(); }
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerMove(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData&, bool) override { Release(); }
    void OnPointerCancel() override { Release(); }

private:
    void Follow(Vec2 screen);
    void Release();
    void MoveHandle();
    Vec2 pointerAxes_{0};
    Vec2 external_{0};
    bool held_ = false;
};

}  // namespace ab
