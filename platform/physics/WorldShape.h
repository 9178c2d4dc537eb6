#pragma once

#include <cstdint>

#include "platform/core/Mathf.h"
#include "platform/physics/Bounds.h"

namespace ab {

// A collider's (or a query's) shape in world space, as the physics code works with it: a core
// grown by a radius. A sphere is a point core, a capsule a segment core, a box a box core turned
// only about the vertical axis (radius 0). Values are world units.
struct WorldShape {
    enum class Core : std::uint8_t { Point, Segment, Box };

    Core core = Core::Point;
    Vec3 a{0};            // the point, the segment's start, or the box's centre
    Vec3 b{0};            // the segment's end (equal to `a` otherwise)
    float radius = 0.f;   // >= 0; always 0 for boxes
    Vec3 halfExtents{0};  // box half-sizes along its own x, y, z axes
    float yawCos = 1.f;   // box turn about +Y: its local +X is (cos, 0, -sin), +Z (sin, 0, cos)
    float yawSin = 0.f;

    static WorldShape Sphere(const Vec3& center, float radius);
    static WorldShape Capsule(const Vec3& pointA, const Vec3& pointB, float radius);
    static WorldShape Box(const Vec3& center, const Vec3& halfExtents, float yawCos = 1.f,
                          float yawSin = 0.f);

    // The world axis-aligned box around the whole shape.
    Bounds Aabb() const;
    void Translate(const Vec3& offset) {
        a += offset;
        b += offset;
    }

    // Box frame: world offsets from the centre to box-local coordinates and back (rotation only).
    Vec3 ToBoxLocal(const Vec3& worldOffset) const {
        return Vec3{worldOffset.x * yawCos - worldOffset.z * yawSin, worldOffset.y,
                    worldOffset.x * yawSin + worldOffset.z * yawCos};
    }
    Vec3 FromBoxLocal(const Vec3& local) const {
        return Vec3{local.x * yawCos + local.z * yawSin, local.y,
                    -local.x * yawSin + local.z * yawCos};
    }
};

}  // namespace ab
