#pragma once

#include <optional>

#include "platform/physics/WorldShape.h"

namespace ab {

// Where a ray first meets a shape: the distance along the ray and the surface normal there.
struct ShapeHit {
    float distance = 0.f;
    Vec3 normal{0, 1, 0};
};

// Ray against sphere, capsule and box shapes. The ray starts at `origin` and runs along the unit
// vector `direction` for at most `maxDistance`. A ray that starts inside (or on) a shape meets it
// at distance 0 with the normal facing back along the ray.
class ShapeRaycast {
public:
    static std::optional<ShapeHit> Cast(const WorldShape& shape, const Vec3& origin,
                                        const Vec3& direction, float maxDistance);
};

}  // namespace ab
