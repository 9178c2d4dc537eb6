#pragma once

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"

namespace ab {

// A world-space axis-aligned box: its centre and its half-sizes (`extents`, each >= 0), in world
// units. The game reads collider bounds for distances (the safe zone's radius is
// `bounds().extents.x`) and for the push-back direction (`ClosestPoint`).
struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};

    static Bounds FromMinMax(const Vec3& lo, const Vec3& hi) {
        return Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f};
    }

    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.f; }

    // Faces count as inside.
    bool Contains(const Vec3& p) const {
        const Vec3 d = p - center;
        return std::abs(d.x) <= extents.x && std::abs(d.y) <= extents.y &&
               std::abs(d.z) <= extents.z;
    }
    // Touching boxes intersect.
    bool Intersects(const Bounds& o) const {
        const Vec3 d = o.center - center;
        const Vec3 e = o.extents + extents;
        return std::abs(d.x) <= e.x && std::abs(d.y) <= e.y && std::abs(d.z) <= e.z;
    }
    // The point of the box nearest to `p`: `p` itself when it is inside or on a face, otherwise
    // `p` clamped to the box on each axis (a point on the box's surface).
    Vec3 ClosestPoint(const Vec3& p) const {
        const Vec3 lo = min(), hi = max();
        return Vec3{std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y),
                    std::clamp(p.z, lo.z, hi.z)};
    }
    // The smallest box holding both.
    Bounds Union(const Bounds& o) const {
        return FromMinMax(glm::min(min(), o.min()), glm::max(max(), o.max()));
    }
    // Grown by `margin` on every side.
    Bounds Expanded(float margin) const { return Bounds{center, extents + Vec3{margin}}; }

    bool operator==(const Bounds&) const = default;
};

}  // namespace ab
