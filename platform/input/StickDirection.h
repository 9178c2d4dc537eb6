#pragma once

#include <optional>

#include "platform/core/Mathf.h"

namespace ab {

// The movement stick pushed all the way in one of kCount directions, evenly spread from +x
// (right) counter-clockwise: what a computer player (the autopilot) writes into the stick, and
// what a replay stores as a small number (a turn of a few directions, in part of a byte). Fine
// enough that a path is walked as well as along exact directions. A person's stick is not
// limited to these.
class StickDirection {
public:
    static constexpr int kCount = 1024;

    // The unit vector of direction `code` (taken modulo kCount).
    static Vec2 Of(int code);
    // The direction nearest to `v`; none for a stick at rest (a zero vector).
    static std::optional<int> Nearest(Vec2 v);
    // The code whose vector `v` is exactly; none for any other value.
    static std::optional<int> CodeOf(Vec2 v);
};

}  // namespace ab
