#pragma once

#include <optional>

#include "platform/input/Key.h"

namespace ab {

// SDL's key positions, controller buttons and controller axes as the game's Key, PadButton and
// PadAxis (numbers as SDL defines them, so this header needs no SDL). None for what the game
// does not read.
class SdlKeyMap {
public:
    static std::optional<Key> FromScancode(int scancode);
    static std::optional<PadButton> FromControllerButton(int button);
    static std::optional<PadAxis> FromControllerAxis(int axis);
};

}  // namespace ab
