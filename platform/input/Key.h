#pragma once

#include <cstdint>

namespace ab {

// The keyboard keys the game reads, by physical position (a French keyboard's Z sits where W
// is, and moves the player forward just the same). Keys not listed here are ignored.
enum class Key : std::uint8_t {
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Up,
    Down,
    Left,
    Right,
    Space,
    Enter,
    Escape,
    Backspace,
    Delete,
    Tab,
    Home,
    End,
    LeftShift,
    RightShift,
    LeftCtrl,
    RightCtrl,
    F1,
    F11,
    F12,
    Count
};
inline constexpr int kKeyCount = static_cast<int>(Key::Count);

// Game-controller buttons in the common layout (A at the bottom, Y at the top).
enum class PadButton : std::uint8_t {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Count
};
inline constexpr int kPadButtonCount = static_cast<int>(PadButton::Count);

// Game-controller axes, each in -1..1. Sticks read +1 to the right and +1 up (the hardware
// reports down as positive; the device layer flips it). Triggers read 0..1.
enum class PadAxis : std::uint8_t {
    LeftX,
    LeftY,
    RightX,
    RightY,
    TriggerLeft,
    TriggerRight,
    Count
};
inline constexpr int kPadAxisCount = static_cast<int>(PadAxis::Count);

}  // namespace ab
