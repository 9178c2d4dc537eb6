#pragma once

#include <array>

#include "platform/core/Mathf.h"

namespace ab {

// The game's controls for one frame, whatever device produced them: the movement stick and the
// presses of the attack button, the three ability buttons and the device's back key.
struct Controls {
    static constexpr int kAbilityCount = 3;

    Vec2 move{0};         // x right, y forward; each in -1..1, length at most 1
    bool attack = false;  // went down this frame
    std::array<bool, kAbilityCount> ability{};  // ability slot 0..2 went down this frame
    bool back = false;                          // the back key went down this frame
};

}  // namespace ab
