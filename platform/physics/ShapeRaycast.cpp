/*
 * Finds where a ray first enters a shape by solving each core in closed form. Cast picks the
 * solver by core: a point goes to the ball test, a segment to the two end balls plus the side
 * between them, a box to a slab test in its own frame. The distances rest on a unit direction,
 * since the ball test leaves its squared length out of the equation. The range limit is applied
 * once, at the end.
 */
#include "platform/physics/ShapeRaycast.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "platform/physics/ShapeDistance.h"

namespace ab {
namespace {

constexpr float kParallel = 1e-9f;

// First entry of a ray (from outside) into a ball; none when it misses or points away.
std::optional<float> RayBall(const Vec3& o, const Vec3& d, const Vec3& c, float r) {
    // Solves |m + d*t| = r, where cc is above zero when the start is outside. From (-5, 0, 0)
    // along +X at a ball of radius 1 on the origin, b = -5, cc = 24 and disc = 1, so t = 4.
    const Vec3 m = o - c;
    const float b = glm::dot(m, d);
    const float cc = glm::dot(m, m) - r * r;
    if (cc > 0.f && b > 0.f) return std::nullopt;
    const float disc = b * b - cc;
    if (disc < 0.f) return std::nullopt;
    const float t = -b - std::sqrt(disc);
    // A start inside puts the entry root behind the origin, so it becomes 0.
    return t < 0.f ? 0.f : t;
}

std::optional<ShapeHit> RayCapsule(const WorldShape& s, const Vec3& o, const Vec3& d) {
    float best = std::numeric_limits<float>::infinity();
    Vec3 normal{0, 1, 0};
    auto consider = [&](float t, const Vec3& axisPoint) {
        if (t >= best) return;
        const Vec3 out = o + d * t - axisPoint;
        const float l = glm::length(out);
        best = t;
        normal = l > 0.f ? out / l : -d;
    };
    if (auto t = RayBall(o, d, s.a, s.radius)) consider(*t, s.a);
    if (auto t = RayBall(o, d, s.b, s.radius)) consider(*t, s.b);
    const Vec3 axis = s.b - s.a;
    const float len = glm::length(axis);
    if (len > 1e-6f) {
        // The side: an infinite cylinder, kept where the hit lies between the two ends.
        const Vec3 u = axis / len;
        const Vec3 m = o - s.a;
        // Dropping the parts along the axis leaves a circle problem across it. A nears 0 for a ray
        // along the axis, which can then only enter through an end ball.
        const Vec3 mp = m - u * glm::dot(m, u), dp = d - u * glm::dot(d, u);
        const float A = glm::dot(dp, dp), B = glm::dot(mp, dp);
        const float C = glm::dot(mp, mp) - s.radius * s.radius;
        const float disc = B * B - A * C;
        if (A > kParallel && disc >= 0.f) {
            const float t = (-B - std::sqrt(disc)) / A;
            const float along = glm::dot(m + d * t, u);
            if (t >= 0.f && along >= 0.f && along <= len) consider(t, s.a + u * along);
        }
    }
    if (!std::isfinite(best)) return std::nullopt;
    return ShapeHit{best, normal};
}

std::optional<ShapeHit> RayBox(const WorldShape& s, const Vec3& o, const Vec3& d) {
    const Vec3 lo = s.ToBoxLocal(o - s.a), ld = s.ToBoxLocal(d);
    const Vec3& h = s.halfExtents;
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    int axis = -1;
    float side = 0.f;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(ld[i]) < kParallel) {
            if (std::abs(lo[i]) > h[i]) return std::nullopt;
            continue;
        }
        // With lo.x = 5, ld.x = -1 and h.x = 1 the planes give 6 and 4; swapped, the entry is 4
        // through the +X face.
        float t1 = (-h[i] - lo[i]) / ld[i], t2 = (h[i] - lo[i]) / ld[i];
        float entrySide = -1.f;
        if (t1 > t2) std::swap(t1, t2), entrySide = 1.f;
        if (t1 > tNear) tNear = t1, axis = i, side = entrySide;
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return std::nullopt;
    }
    if (tFar < 0.f) return std::nullopt;
    if (axis < 0 || tNear <= 0.f) return ShapeHit{0.f, -d};  // starts inside
    Vec3 n{0};
    n[axis] = side;
    return ShapeHit{tNear, s.FromBoxLocal(n)};
}

}  // namespace

std::optional<ShapeHit> ShapeRaycast::Cast(const WorldShape& shape, const Vec3& origin,
                                           const Vec3& direction, float maxDistance) {
    std::optional<ShapeHit> hit;
    switch (shape.core) {
        case WorldShape::Core::Point:
            if (auto t = RayBall(origin, direction, shape.a, shape.radius)) {
                const Vec3 n = origin + direction * *t - shape.a;
                const float l = glm::length(n);
                hit = ShapeHit{*t, *t > 0.f && l > 0.f ? n / l : -direction};
            }
            break;
        case WorldShape::Core::Segment: {
            const float t = ShapeDistance::ClosestOnSegment(origin, shape.a, shape.b);
            const Vec3 q = shape.a + (shape.b - shape.a) * t;
            // Needed before RayCapsule: for a start inside the side, its negative t is dropped and
            // the far end ball could be reported instead.
            if (glm::dot(origin - q, origin - q) <= shape.radius * shape.radius)
                hit = ShapeHit{0.f, -direction};
            else
                hit = RayCapsule(shape, origin, direction);
            break;
        }
        case WorldShape::Core::Box:
            hit = RayBox(shape, origin, direction);
            break;
    }
    if (hit && hit->distance > maxDistance) return std::nullopt;
    return hit;
}

}  // namespace ab
