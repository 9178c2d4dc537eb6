/*
 * Passes one set of controls on to the joystick and buttons, skipping references that resolve to
 * null; the UiSystem knows the router only between OnEnable and OnDisable.
 */
#include "platform/ui/ControlsRouter.h"

#include "platform/scene/Engine.h"
#include "platform/ui/UiSystem.h"

namespace ab {

void ControlsRouter::Apply(const Controls& controls) {
    // Sent even when zero, so letting go of the keys stops the movement.
    if (VirtualJoystick* j = joystick.get()) j->SetExternalInput(controls.move);
    if (controls.attack)
        if (Button* b = attackButton.get()) b->Press();
    for (size_t k = 0; k < abilityButtons.size(); ++k)
        if (controls.ability[k])
            if (Button* b = abilityButtons[k].get()) b->Press();
}

void ControlsRouter::OnEnable() {
    if (UiSystem* ui = engine().Service<UiSystem>()) ui->Register(this);
}

void ControlsRouter::OnDisable() {
    if (UiSystem* ui = engine().Service<UiSystem>()) ui->Unregister(this);
    // The last movement would otherwise stay in the joystick.
    if (VirtualJoystick* j = joystick.get()) j->SetExternalInput(Vec2{0});
}

}  // namespace ab
