#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"

namespace ab {

// A tappable widget: a pointer that goes down and up over it clicks it, and so do the keys and
// controller buttons routed to it (ControlsRouter). A click runs `onClick` only while the
// button is interactable and its object active; otherwise nothing happens.
// The target graphic (by default the Graphic on the same object) is tinted by the state.
class Button : public Component, public PointerHandler {
public:
    bool interactable = true;
    std::function<void()> onClick;
    Ref<Graphic> targetGraphic;
    Color normalTint{1, 1, 1, 1};
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.6f, 0.6f, 0.6f, 0.5f};

    Button() = default;
    explicit Button(std::function<void()> click) : onClick(std::move(click)) {}

    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    // A click from code, a key or a controller. Returns whether it clicked.
    bool Press();
    bool isPressed() const { return pressed_; }

    void Awake() override;
    void Update() override;
    void OnDisable() override { pressed_ = false; }

    bool AcceptsPointer() const override { return IsInteractable(); }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e, bool over) override;
    void OnPointerCancel() override { pressed_ = false; }

private:
    void ApplyTint();
    bool pressed_ = false;
};

}  // namespace ab
