#pragma once

#include <cstdint>

#include "platform/core/Mathf.h"

namespace ab {

// How an ability acts once cast.
enum class Mechanics : std::int32_t {
    Range = 0,
    Melee = 1,
    Aura = 2,
    Dash = 3,
    Buff = 4,
    Trap = 5
};

// The world axis a capsule-shaped range lies along.
enum class Direction : std::int32_t { X = 0, Z = 1 };

// The overlap shape of an ability around a centre c: a capsule from PointA(c) to PointB(c) with
// `radius`. The offsets are world axes and do not turn with the ability.
struct AbilityRange {
    bool sphere = true;
    float radius = 1;  // world units
    float length = 0;  // world units, half the capsule's axis (not for a sphere)
    Direction axis = Direction::Z;

    Vec3 Offset() const {
        if (sphere) return Vec3{0, 0, 1};
        return axis == Direction::X ? Vec3{length, 0, 0} : Vec3{0, 0, length};
    }
    Vec3 PointA(const Vec3& c) const { return c - Offset(); }
    Vec3 PointB(const Vec3& c) const { return c + Offset(); }
};

}  // namespace ab
