#pragma once

#include <cstdint>

#include "platform/core/Mathf.h"

namespace ab {

// One step of a pointer (the left mouse button or one finger) in window coordinates: points
// from the top-left corner, y growing downwards, the same units as the window size.
struct PointerEvent {
    enum class Phase : std::uint8_t { Down, Move, Up, Cancel };

    // The mouse is pointer kMouse; fingers carry the device's finger id (never negative).
    static constexpr std::int64_t kMouse = -1;

    std::int64_t id = kMouse;
    Phase phase = Phase::Down;
    Vec2 position{0};

    bool operator==(const PointerEvent&) const = default;
};

}  // namespace ab
