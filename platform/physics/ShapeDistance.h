#pragma once

#include "platform/physics/WorldShape.h"

namespace ab {

// How two shapes stand to each other: `distance` between their surfaces (world units; 0 when
// touching, negative when they overlap, then its size is the penetration depth) and `normal`, the
// unit direction from B towards A: moving A along it separates the two fastest.
struct Separation {
    float distance = 0.f;
    Vec3 normal{1, 0, 0};
};

// Exact separations between sphere, capsule and box shapes (boxes turned about +Y only). A
// capsule against a box whose segment is not vertical is solved numerically to about 1e-6 of the
// segment's length. Where the direction is undefined (two centres at the same point) the normal
// is a fixed horizontal direction, so results never depend on anything but the inputs.
class ShapeDistance {
public:
    static Separation Between(const WorldShape& a, const WorldShape& b);
    // Whether the shapes overlap or touch: Between(a, b).distance <= 0, with a quick rejection
    // for capsules against boxes (the common query against walls).
    static bool Overlap(const WorldShape& a, const WorldShape& b);
    // The closest point of a segment to a point, as a parameter in [0, 1].
    static float ClosestOnSegment(const Vec3& p, const Vec3& s0, const Vec3& s1);
};

}  // namespace ab
