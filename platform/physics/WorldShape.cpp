/*
 * Builds world shapes and their bounding boxes. The factories raise negative radii and half
 * extents to 0, so code using the shapes gets no negative sizes from them.
 */
#include "platform/physics/WorldShape.h"

#include <algorithm>
#include <cmath>

namespace ab {

WorldShape WorldShape::Sphere(const Vec3& center, float radius) {
    WorldShape s;
    s.core = Core::Point;
    s.a = s.b = center;
    s.radius = std::max(radius, 0.f);
    return s;
}

WorldShape WorldShape::Capsule(const Vec3& pointA, const Vec3& pointB, float radius) {
    WorldShape s;
    s.core = Core::Segment;
    s.a = pointA;
    s.b = pointB;
    s.radius = std::max(radius, 0.f);
    return s;
}

WorldShape WorldShape::Box(const Vec3& center, const Vec3& halfExtents, float yawCos,
                           float yawSin) {
    WorldShape s;
    s.core = Core::Box;
    s.a = s.b = center;
    s.halfExtents = glm::max(halfExtents, Vec3{0});
    s.yawCos = yawCos;
    s.yawSin = yawSin;
    return s;
}

Bounds WorldShape::Aabb() const {
    if (core == Core::Box) {
        // Absolute values add up both turned axes: half extents (2, 1, 1) at a quarter turn, c = 0
        // and s = 1, give (1, 1, 2).
        const float c = std::abs(yawCos), s = std::abs(yawSin);
        const Vec3 e{c * halfExtents.x + s * halfExtents.z, halfExtents.y,
                     s * halfExtents.x + c * halfExtents.z};
        return Bounds{a, e};
    }
    const Vec3 r{radius};
    // Min and max per axis let the segment's ends come in either order.
    return Bounds::FromMinMax(glm::min(a, b) - r, glm::max(a, b) + r);
}

}  // namespace ab
