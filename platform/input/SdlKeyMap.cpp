/*
 * Translates SDL's scancodes, controller buttons and controller axes into the game's own enums,
 * without keeping any state. Each lookup returns nullopt for a number it does not know, and
 * SdlEventPump skips the update for such input. The pump uses the pad results as array indices, so
 * the pad enums have to stay within the sizes of its pad arrays.
 */
#include "platform/input/SdlKeyMap.h"

#include <SDL.h>

namespace ab {

std::optional<Key> SdlKeyMap::FromScancode(int scancode) {
    const auto sc = static_cast<SDL_Scancode>(scancode);
    // Works only while Key lists A to Z in one unbroken run, as SDL does: D is 3 past
    // SDL_SCANCODE_A, so it gives Key::A + 3. Reordering Key would silently remap letters; Num1 to
    // Num9 depend on the same rule.
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (sc - SDL_SCANCODE_A));
    // SDL orders the digit row 1..9, 0.
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Num1) + (sc - SDL_SCANCODE_1));
    // 0 needs its own case: SDL places it after 9, so it is outside the range above.
    switch (sc) {
        case SDL_SCANCODE_0:
            return Key::Num0;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        // Both Enter keys give one Key, so callers cannot tell them apart.
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Enter;
        // AC_BACK is what Android's back button sends, so it acts as Escape.
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            return Key::Escape;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_DELETE:
            return Key::Delete;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_HOME:
            return Key::Home;
        case SDL_SCANCODE_END:
            return Key::End;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightCtrl;
        case SDL_SCANCODE_F1:
            return Key::F1;
        case SDL_SCANCODE_F11:
            return Key::F11;
        case SDL_SCANCODE_F12:
            return Key::F12;
        default:
            return std::nullopt;
    }
}

// Buttons are matched one by one, so neither enum's order matters here.
std::optional<PadButton> SdlKeyMap::FromControllerButton(int b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::DPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::DPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::DPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::DPadRight;
        default:
            return std::nullopt;
    }
}

// Only the axis is chosen here; scaling and the sign flip of the Y axes happen in
// SdlEventPump::Translate. Triggers rest at 0 and go one way, unlike the sticks.
std::optional<PadAxis> SdlKeyMap::FromControllerAxis(int a) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return PadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return PadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return PadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return PadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return PadAxis::TriggerLeft;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return PadAxis::TriggerRight;
        default:
            return std::nullopt;
    }
}

}  // namespace ab
