#include "platform/physics/ShapeDistance.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace ab {
namespace {

constexpr float kTinySq = 1e-12f;      // squared lengths below this count as zero
constexpr int kGoldenIterations = 32;  // interval shrinks to 0.618^32 ≈ 2e-7 of the segment
const Vec3 kFallbackNormal{1, 0, 0};
const Vec3 kUp{0, 1, 0};

float Sign(float v) {
    return v >= 0.f ? 1.f : -1.f;
}

Separation Flip(Separation s) {
    s.normal = -s.normal;
    return s;
}

// A horizontal direction across `axis`, for points lying exactly on a segment.
Vec3 Across(const Vec3& axis) {
    const Vec3 p = glm::cross(axis, kUp);
    const float l2 = glm::dot(p, p);
    return l2 > kTinySq ? p / std::sqrt(l2) : kFallbackNormal;
}

// `offset` runs from B's closest point to A's.
Separation FromOffset(const Vec3& offset, const Vec3& fallback) {
    const float l2 = glm::dot(offset, offset);
    if (l2 <= kTinySq) return {std::sqrt(l2), fallback};
    const float l = std::sqrt(l2);
    return {l, offset / l};
}

// Joins a horizontal and a vertical separation of two upright prisms: the distance between
// products of sets is the root of the summed squares when both parts are apart; otherwise the
// apart part decides, and when both overlap the shallower way out (horizontal on a tie) wins.
Separation Combine(float dh, const Vec3& nh, float dv, const Vec3& nv) {
    if (dh > 0.f && dv > 0.f) {
        const float d = std::sqrt(dh * dh + dv * dv);
        return {d, (nh * dh + nv * dv) / d};
    }
    if (dh > 0.f) return {dh, nh};
    if (dv > 0.f) return {dv, nv};
    return dh >= dv ? Separation{dh, nh} : Separation{dv, nv};
}

// The vertical part: interval A = [a0, a1] against B = [b0, b1].
void Vertical(float a0, float a1, float b0, float b1, float& d, Vec3& n) {
    const float above = a0 - b1, below = b0 - a1;
    d = std::max(above, below);
    n = above >= below ? kUp : -kUp;
}

// A point (x, z) against the rectangle |x| <= hx, |z| <= hz, in box-local coordinates.
void PointRect(float x, float z, float hx, float hz, float& d, Vec3& n) {
    const float dx = x - std::clamp(x, -hx, hx), dz = z - std::clamp(z, -hz, hz);
    const float l2 = dx * dx + dz * dz;
    if (l2 > 0.f) {
        d = std::sqrt(l2);
        n = Vec3{dx / d, 0, dz / d};
        return;
    }
    const float px = hx - std::abs(x), pz = hz - std::abs(z);
    if (px <= pz) {
        d = -px;
        n = Vec3{Sign(x), 0, 0};
    } else {
        d = -pz;
        n = Vec3{0, 0, Sign(z)};
    }
}

// Signed distance of a box-local point to the box (negative inside).
float SignedPointBox(const Vec3& l, const Vec3& h) {
    const Vec3 d = glm::max(glm::abs(l) - h, Vec3{0});
    const float out = glm::length(d);
    if (out > 0.f) return out;
    return -std::min({h.x - std::abs(l.x), h.y - std::abs(l.y), h.z - std::abs(l.z)});
}

// A point against a box: the point in box-local coordinates, its offset from the box (zero
// inside) and that offset's squared length; and for a point inside, the face it leaves through.
struct PointInBox {
    Vec3 local, offset;
    float l2;
    enum Face { kX, kZ, kY } face = kX;
    float depth = 0.f;  // inside: the distance to that face
};

PointInBox LocatePointInBox(const Vec3& p, const WorldShape& box) {
    PointInBox r;
    r.local = box.ToBoxLocal(p - box.a);
    const Vec3& h = box.halfExtents;
    const Vec3& l = r.local;
    r.offset = l - glm::clamp(l, -h, h);
    r.l2 = glm::dot(r.offset, r.offset);
    if (r.l2 > 0.f) return r;
    // Inside: out through the nearest face, horizontal faces first on a tie.
    const float px = h.x - std::abs(l.x), pz = h.z - std::abs(l.z), py = h.y - std::abs(l.y);
    if (px <= pz && px <= py) {
        r.face = PointInBox::kX;
        r.depth = px;
    } else if (pz <= py) {
        r.face = PointInBox::kZ;
        r.depth = pz;
    } else {
        r.face = PointInBox::kY;
        r.depth = py;
    }
    return r;
}

float PointBoxDistance(const PointInBox& r) {
    return r.l2 > 0.f ? std::sqrt(r.l2) : -r.depth;
}

Separation PointBox(const Vec3& p, const WorldShape& box) {
    const PointInBox r = LocatePointInBox(p, box);
    const float d = PointBoxDistance(r);
    if (r.l2 > 0.f) return {d, box.FromBoxLocal(r.offset / d)};
    switch (r.face) {
        case PointInBox::kX:
            return {d, box.FromBoxLocal(Vec3{Sign(r.local.x), 0, 0})};
        case PointInBox::kZ:
            return {d, box.FromBoxLocal(Vec3{0, 0, Sign(r.local.z)})};
        case PointInBox::kY:
            break;
    }
    return {d, Vec3{0, Sign(r.local.y), 0}};
}

// From the segment's closest point to `p`.
Vec3 PointSegmentOffset(const Vec3& p, const Vec3& s0, const Vec3& s1) {
    const float t = ShapeDistance::ClosestOnSegment(p, s0, s1);
    return p - (s0 + (s1 - s0) * t);
}

Separation PointSegment(const Vec3& p, const Vec3& s0, const Vec3& s1) {
    return FromOffset(PointSegmentOffset(p, s0, s1), Across(s1 - s0));
}

// The surface distance alone of shapes with a point core on one side (the query shapes of
// focus and melee checks), with the very arithmetic Between uses, so Overlap gives the same
// answer without working out a direction. False when neither side has a point core.
bool PointCoreDistance(const WorldShape& a, const WorldShape& b, float& distance) {
    distance = 0.f;
    using C = WorldShape::Core;
    const WorldShape& p = a.core == C::Point ? a : b;
    const WorldShape& o = a.core == C::Point ? b : a;
    if (p.core != C::Point) return false;
    switch (o.core) {
        case C::Point:
            // FromOffset's length of a.a - b.a; the opposite offset has the same square.
            distance = std::sqrt(glm::dot(a.a - b.a, a.a - b.a));
            break;
        case C::Segment: {
            const Vec3 off = PointSegmentOffset(p.a, o.a, o.b);
            distance = std::sqrt(glm::dot(off, off));
            break;
        }
        case C::Box:
            distance = PointBoxDistance(LocatePointInBox(p.a, o));
            break;
    }
    distance -= a.radius + b.radius;
    return true;
}

Separation SegmentSegment(const Vec3& p1, const Vec3& q1, const Vec3& p2, const Vec3& q2) {
    const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.f, t = 0.f;
    if (a <= kTinySq && e <= kTinySq) {
        // two points
    } else if (a <= kTinySq) {
        t = std::clamp(f / e, 0.f, 1.f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kTinySq) {
            s = std::clamp(-c / a, 0.f, 1.f);
        } else {
            const float b = glm::dot(d1, d2), denom = a * e - b * b;
            s = denom > 1e-6f * a * e ? std::clamp((b * f - c * e) / denom, 0.f, 1.f) : 0.f;
            t = (b * s + f) / e;
            if (t < 0.f) {
                t = 0.f;
                s = std::clamp(-c / a, 0.f, 1.f);
            } else if (t > 1.f) {
                t = 1.f;
                s = std::clamp((b - c) / a, 0.f, 1.f);
            }
        }
    }
    return FromOffset((p1 + d1 * s) - (p2 + d2 * t), Across(e > kTinySq ? d2 : d1));
}

Separation SegmentBox(const Vec3& s0, const Vec3& s1, const WorldShape& box) {
    const Vec3 l0 = box.ToBoxLocal(s0 - box.a), l1 = box.ToBoxLocal(s1 - box.a);
    const Vec3& h = box.halfExtents;
    if (std::abs(l0.x - l1.x) <= 1e-6f && std::abs(l0.z - l1.z) <= 1e-6f) {
        // An upright segment (every standing character): exact, as a product of sets.
        float dh, dv;
        Vec3 nh, nv;
        PointRect(l0.x, l0.z, h.x, h.z, dh, nh);
        Vertical(std::min(l0.y, l1.y), std::max(l0.y, l1.y), -h.y, h.y, dv, nv);
        Separation s = Combine(dh, nh, dv, nv);
        s.normal = box.FromBoxLocal(s.normal);
        return s;
    }
    // The signed distance along the segment is convex: a golden-section search finds its least.
    auto f = [&](float t) { return SignedPointBox(l0 + (l1 - l0) * t, h); };
    constexpr float kInvPhi = 0.6180340f;
    float lo = 0.f, hi = 1.f;
    float x1 = hi - kInvPhi, x2 = lo + kInvPhi;
    float f1 = f(x1), f2 = f(x2);
    for (int i = 0; i < kGoldenIterations; ++i) {
        if (f1 <= f2) {
            hi = x2, x2 = x1, f2 = f1;
            x1 = hi - kInvPhi * (hi - lo);
            f1 = f(x1);
        } else {
            lo = x1, x1 = x2, f1 = f2;
            x2 = lo + kInvPhi * (hi - lo);
            f2 = f(x2);
        }
    }
    float best = 0.5f * (lo + hi);
    if (f(0.f) < f(best)) best = 0.f;
    if (f(1.f) < f(best)) best = 1.f;
    return PointBox(s0 + (s1 - s0) * best, box);
}

// Two upright boxes: separating axes in the ground plane, exact corner distances when apart.
Separation BoxBox(const WorldShape& A, const WorldShape& B) {
    float dv;
    Vec3 nv;
    Vertical(A.a.y - A.halfExtents.y, A.a.y + A.halfExtents.y, B.a.y - B.halfExtents.y,
             B.a.y + B.halfExtents.y, dv, nv);
    const Vec3 axes[4] = {A.FromBoxLocal({1, 0, 0}), A.FromBoxLocal({0, 0, 1}),
                          B.FromBoxLocal({1, 0, 0}), B.FromBoxLocal({0, 0, 1})};
    const Vec3 cd{A.a.x - B.a.x, 0, A.a.z - B.a.z};
    auto radiusOn = [](const WorldShape& s, const Vec3& u) {
        return s.halfExtents.x * std::abs(glm::dot(u, s.FromBoxLocal({1, 0, 0}))) +
               s.halfExtents.z * std::abs(glm::dot(u, s.FromBoxLocal({0, 0, 1})));
    };
    float least = std::numeric_limits<float>::max();
    Vec3 leastAxis = kFallbackNormal;
    bool apart = false;
    for (const Vec3& u : axes) {
        const float s = glm::dot(cd, u);
        const float overlap = radiusOn(A, u) + radiusOn(B, u) - std::abs(s);
        apart = apart || overlap < 0.f;
        if (overlap < least) least = overlap, leastAxis = u * Sign(s);
    }
    float dh = -least;
    Vec3 nh = leastAxis;
    if (apart) {
        // Apart convex polygons are closest at a corner of one of them.
        dh = std::numeric_limits<float>::max();
        for (int k = 0; k < 8; ++k) {
            const WorldShape& from = k < 4 ? A : B;
            const WorldShape& to = k < 4 ? B : A;
            const Vec3 corner =
                from.a + from.FromBoxLocal({(k & 1 ? 1.f : -1.f) * from.halfExtents.x, 0,
                                            (k & 2 ? 1.f : -1.f) * from.halfExtents.z});
            const Vec3 l = to.ToBoxLocal(corner - to.a);
            float d;
            Vec3 n;
            PointRect(l.x, l.z, to.halfExtents.x, to.halfExtents.z, d, n);
            if (d < dh) dh = d, nh = to.FromBoxLocal(n) * (k < 4 ? 1.f : -1.f);
        }
    }
    return Combine(dh, nh, dv, nv);
}

// Whether a segment can come within `r` of a box: it must cross the box grown by r on every
// side (a slab test in the box's frame). Necessary, not sufficient, near edges and corners.
bool SegmentNearBox(const Vec3& s0, const Vec3& s1, float r, const WorldShape& box) {
    const Vec3 l0 = box.ToBoxLocal(s0 - box.a), d = box.ToBoxLocal(s1 - s0);
    const Vec3 h = box.halfExtents + Vec3{r};
    float t0 = 0.f, t1 = 1.f;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-12f) {
            if (std::abs(l0[i]) > h[i]) return false;
            continue;
        }
        float ta = (-h[i] - l0[i]) / d[i], tb = (h[i] - l0[i]) / d[i];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    return true;
}

}  // namespace

bool ShapeDistance::Overlap(const WorldShape& a, const WorldShape& b) {
    using C = WorldShape::Core;
    if (a.core == C::Segment && b.core == C::Box && !SegmentNearBox(a.a, a.b, a.radius, b))
        return false;
    if (a.core == C::Box && b.core == C::Segment && !SegmentNearBox(b.a, b.b, b.radius, a))
        return false;
    float distance = 0.f;
    if (PointCoreDistance(a, b, distance)) return distance <= 0.f;
    return Between(a, b).distance <= 0.f;
}

float ShapeDistance::ClosestOnSegment(const Vec3& p, const Vec3& s0, const Vec3& s1) {
    const Vec3 d = s1 - s0;
    const float l2 = glm::dot(d, d);
    return l2 > kTinySq ? std::clamp(glm::dot(p - s0, d) / l2, 0.f, 1.f) : 0.f;
}

Separation ShapeDistance::Between(const WorldShape& a, const WorldShape& b) {
    using C = WorldShape::Core;
    Separation s;
    switch (a.core) {
        case C::Point:
            s = b.core == C::Point     ? FromOffset(a.a - b.a, kFallbackNormal)
                : b.core == C::Segment ? PointSegment(a.a, b.a, b.b)
                                       : PointBox(a.a, b);
            break;
        case C::Segment:
            s = b.core == C::Point     ? Flip(PointSegment(b.a, a.a, a.b))
                : b.core == C::Segment ? SegmentSegment(a.a, a.b, b.a, b.b)
                                       : SegmentBox(a.a, a.b, b);
            break;
        case C::Box:
            s = b.core == C::Point     ? Flip(PointBox(b.a, a))
                : b.core == C::Segment ? Flip(SegmentBox(b.a, b.b, a))
                                       : BoxBox(a, b);
            break;
    }
    s.distance -= a.radius + b.radius;
    return s;
}

}  // namespace ab
