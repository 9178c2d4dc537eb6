#pragma once

#include <array>

#include "platform/input/Controls.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/VirtualJoystick.h"

namespace ab {

// Feeds the keyboard's and controller's controls (InputSystem::controls) into the on-screen
// widgets of the battle HUD, so the player is driven through one path whatever the device:
// the movement goes into the joystick's axes, and an attack or ability press clicks its button
// (which does nothing while the button is not interactable, as a tap would). The UiSystem calls
// Apply in the input phase, after pointers were handled, while the router is active.
class ControlsRouter : public Component {
public:
    Ref<VirtualJoystick> joystick;
    Ref<Button> attackButton;
    std::array<Ref<Button>, Controls::kAbilityCount> abilityButtons;

    void Apply(const Controls& controls);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ab
