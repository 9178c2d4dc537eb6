#pragma once

#include "platform/core/Mathf.h"
#include "platform/input/Controls.h"
#include "platform/input/InputState.h"

namespace ab {

// Maps keyboard and game-controller state to the game's controls:
//   move     WASD or the arrow keys; the controller's left stick (or its d-pad)
//   attack   Space or J; controller A
//   ability  1, 2, 3; controller X, Y, B (slots 0, 1, 2)
//   back     Escape; controller Back (Select)
// The on-screen joystick and buttons are widgets of the UI; the UI feeds these controls into
// them (ControlsRouter), so every device ends in the same joystick axes and button clicks.
class ControlMap {
public:
    // Stick deflections below this fraction of full travel read as rest; the rest of the travel
    // is rescaled so the stick still reaches 1.
    static constexpr float kStickDeadZone = 0.2f;

    // With `keyboard` false only the controller counts (a text field has the keyboard).
    static Controls Read(const InputState& state, bool keyboard = true);

    // The keyboard's (and d-pad's) digital direction: unit length or zero. Opposite keys
    // cancel; a diagonal is (±0.707, ±0.707).
    static Vec2 DigitalMove(const InputState& state, bool keyboard = true);
    // A stick reading (x right, y up, each -1..1) with the radial dead zone applied and the
    // length clamped to 1.
    static Vec2 StickMove(float x, float y);
};

}  // namespace ab
