/*
 * Works out which part of an image shows at a given fill fraction. Bars over a plain rectangle
 * stay rectangles; pies and fills cut to an outline become triangles fanned from the outline's
 * centre. The outline builders produce a centre and a rim, and Compute either sweeps that rim by
 * angle or clips its fan against a straight line. Everything is in window points with y growing
 * downwards, so a positive angle turns clockwise on screen.
 */
#include "platform/ui/ImageFill.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/core/Mathf.h"

namespace ab {
namespace {

constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;
constexpr float kHalfPi = 0.5f * std::numbers::pi_v<float>;
constexpr float kArcTolerance = 0.25f;  // points an arc's chords may stray from it
constexpr int kMinArcSegments = 2;
constexpr int kMaxCircleSegments = 128;

Vec2 StartDirection(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Left:
            return {-1, 0};
        case FillOrigin::Right:
            return {1, 0};
        case FillOrigin::Bottom:
            return {0, 1};  // screen y grows downwards
        case FillOrigin::Top:
            break;
    }
    return {0, -1};
}

// `start` turned by `angle` radians clockwise on screen (y down).
Vec2 Turn(Vec2 start, float angle) {
    // With y down the usual rotation runs clockwise: up, {0, -1}, turned by a quarter gives {1,
    // 0}, which is right.
    const float c = Mathf::Cos(angle), s = Mathf::Sin(angle);
    return {start.x * c - start.y * s, start.x * s + start.y * c};
}

// The angle 0..2pi from `start` to `v`, clockwise on screen, or counter-clockwise.
float AngleFrom(Vec2 start, Vec2 v, bool clockwise) {
    // Atan2 of cross and dot gives -pi..pi, so negative angles are lifted by a full turn. From up
    // to left is -pi/2, hence 3pi/2 clockwise and pi/2 counter-clockwise. The start direction
    // itself stays 0 both ways.
    float a = Mathf::Atan2(start.x * v.y - start.y * v.x, start.x * v.x + start.y * v.y);
    if (a < 0.f) a += kTwoPi;
    if (!clockwise) a = a > 0.f ? kTwoPi - a : 0.f;
    return a;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Where the ray from `c` along `dir` leaves the outline: its nearest crossing of a rim edge.
Vec2 RimPoint(const FillOutline& o, Vec2 dir) {
    float best = std::numeric_limits<float>::infinity();
    const size_t n = o.rim.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = o.rim[i], b = o.rim[(i + 1) % n];
        const Vec2 e = b - a;
        const float denom = Cross(dir, e);
        if (std::abs(denom) < 1e-9f) continue;  // parallel to this edge
        const Vec2 ac = a - o.center;
        // Solves center + dir * s = a + e * u by cross products. A negative s lies behind the
        // centre. The small slack on u keeps a ray through a corner from slipping between the two
        // edges that meet there.
        const float s = Cross(ac, e) / denom;    // along the ray
        const float u = Cross(ac, dir) / denom;  // along the edge
        if (s >= 0.f && u >= -1e-5f && u <= 1.f + 1e-5f) best = std::min(best, s);
    }
    // With no crossing the centre is returned, which leaves a triangle of no area.
    return std::isfinite(best) ? o.center + dir * best : o.center;
}

// The arc of `radius` round `c` from `from` radians through `sweep` (y down), end included.
void AddArc(std::vector<Vec2>& rim, Vec2 c, float radius, float from, float sweep) {
    const int n = FillOutline::ArcSegments(radius, sweep);
    for (int i = 0; i <= n; ++i) {
        const float a = from + sweep * static_cast<float>(i) / static_cast<float>(n);
        rim.push_back(c + Vec2{Mathf::Cos(a), Mathf::Sin(a)} * radius);
    }
}

// The part of the triangle (a, b, c) where dot(p, normal) <= limit, as triangles.
void ClipTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 normal, float limit, std::vector<Vec2>& out) {
    const Vec2 in[3] = {a, b, c};
    // Cutting a triangle by one line leaves at most four corners, so the fan below adds at most
    // two triangles.
    Vec2 kept[4];
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const Vec2 p = in[i], q = in[(i + 1) % 3];
        const float dp = glm::dot(p, normal) - limit, dq = glm::dot(q, normal) - limit;
        if (dp <= 0.f) kept[count++] = p;
        // The strict signs add a crossing only when the edge really passes the line; an end lying
        // on the line was already kept above. With dp = -1 and dq = 3 the cut is at -1 / -4 = 0.25
        // of the edge.
        if ((dp < 0.f && dq > 0.f) || (dp > 0.f && dq < 0.f))
            kept[count++] = p + (q - p) * (dp / (dp - dq));
    }
    for (int i = 1; i + 1 < count; ++i) {
        out.push_back(kept[0]);
        out.push_back(kept[i]);
        out.push_back(kept[i + 1]);
    }
}

// Builds the pie from the rim point at the start direction, the outline corners inside the sweep
// and the rim point at the end. A quarter from Top, clockwise on a square, gets top middle, top
// right corner and right middle, so two triangles. Both callers pass a t below 1.
FillShape Pie(const FillOutline& o, FillOrigin origin, bool cw, float t) {
    FillShape s;
    s.isRect = false;
    if (t <= 0.f || o.rim.size() < 3) return s;
    const Vec2 start = StartDirection(origin);
    const float sweep = t * kTwoPi;
    struct Corner {
        float angle;
        Vec2 point;
    };
    std::vector<Corner> corners;
    for (Vec2 q : o.rim) {
        const float a = AngleFrom(start, q - o.center, cw);
        if (a > 0.f && a < sweep) corners.push_back({a, q});
    }
    // Ordering by swept angle makes the result independent of the sense in which the rim is listed
    // and of where it starts.
    std::sort(corners.begin(), corners.end(),
              [](const Corner& a, const Corner& b) { return a.angle < b.angle; });
    std::vector<Vec2> edge{RimPoint(o, start)};
    for (const Corner& k : corners)
        edge.push_back(k.point);
    edge.push_back(RimPoint(o, Turn(start, (cw ? 1.f : -1.f) * sweep)));
    s.triangles.reserve((edge.size() - 1) * 3);
    for (size_t i = 0; i + 1 < edge.size(); ++i) {
        s.triangles.push_back(o.center);
        s.triangles.push_back(edge[i]);
        s.triangles.push_back(edge[i + 1]);
    }
    return s;
}

}  // namespace

FillOutline FillOutline::Rect(const UiRect& r) {
    return FillOutline{r.center(), {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}}};
}

FillOutline FillOutline::Rounded(const UiRect& r, float radius) {
    // At most half the shorter side, so that arcs cannot overlap: a 100 x 40 rectangle with radius
    // 30 gets 20 and becomes a pill. The straight sides are the edges between one arc's end and
    // the next one's start.
    const float k = std::clamp(radius, 0.f, std::min(r.width(), r.height()) * 0.5f);
    if (k <= 0.f) return Rect(r);
    FillOutline o{r.center(), {}};
    // Clockwise on screen from the top-right corner's arc.
    AddArc(o.rim, {r.max.x - k, r.min.y + k}, k, -kHalfPi, kHalfPi);
    AddArc(o.rim, {r.max.x - k, r.max.y - k}, k, 0.f, kHalfPi);
    AddArc(o.rim, {r.min.x + k, r.max.y - k}, k, kHalfPi, kHalfPi);
    AddArc(o.rim, {r.min.x + k, r.min.y + k}, k, 2.f * kHalfPi, kHalfPi);
    return o;
}

FillOutline FillOutline::Circle(const UiRect& r) {
    const float radius = std::min(r.width(), r.height()) * 0.5f;
    FillOutline o{r.center(), {}};
    // The empty rim makes the fills return no triangles.
    if (radius <= 0.f) return o;
    AddArc(o.rim, o.center, radius, -kHalfPi, kTwoPi);
    o.rim.pop_back();  // the last point repeats the first
    return o;
}

int FillOutline::ArcSegments(float radius, float sweepRadians) {
    // Also keeps the division and the Acos argument valid for tiny and zero radii.
    if (radius <= kArcTolerance) return kMinArcSegments;
    // A chord over the angle step strays radius * (1 - cos(step / 2)) from its arc; this solves
    // that for the tolerance. Radius 25 gives a step of about 0.283, so 6 segments for a quarter
    // turn and 23 for a full circle.
    const float step = 2.f * Mathf::Acos(1.f - kArcTolerance / radius);
    const int n = static_cast<int>(std::ceil(std::abs(sweepRadians) / step));
    // The cap shrinks with the sweep, 32 for a quarter turn, and never drops below the minimum, as
    // std::clamp needs ordered bounds.
    const int most = std::max(
        kMinArcSegments, static_cast<int>(kMaxCircleSegments * std::abs(sweepRadians) / kTwoPi));
    return std::clamp(n, kMinArcSegments, most);
}

FillShape ImageFill::Compute(const UiRect& r, FillMethod method, FillOrigin origin, bool cw,
                             float amount) {
    const float t = Mathf::Clamp01(amount);
    FillShape s;
    s.rect = r;
    if (method == FillMethod::Horizontal) {
        const float w = r.width() * t;
        // Any origin but Right grows from the left. For x from 10 to 210 and t = 0.25 the bar is
        // 50 wide: 160..210 from the right, 10..60 from the left.
        if (origin == FillOrigin::Right)
            s.rect.min.x = r.max.x - w;
        else
            s.rect.max.x = r.min.x + w;
        return s;
    }
    if (method == FillMethod::Vertical) {
        const float h = r.height() * t;
        if (origin == FillOrigin::Top)
            s.rect.max.y = r.min.y + h;
        else
            s.rect.min.y = r.max.y - h;
        return s;
    }
    // A full pie is simply the whole rectangle.
    if (t >= 1.f) return s;
    if (r.empty()) {
        s.isRect = false;
        return s;
    }
    return Pie(FillOutline::Rect(r), origin, cw, t);
}

FillShape ImageFill::Compute(const FillOutline& o, const UiRect& r, FillMethod method,
                             FillOrigin origin, bool cw, float amount) {
    const float t = Mathf::Clamp01(amount);
    if (method == FillMethod::Radial360) {
        if (t < 1.f) return Pie(o, origin, cw, t);
        // A full pie is the whole outline, as a fan round its centre.
    }
    FillShape s;
    s.isRect = false;
    if (t <= 0.f || o.rim.size() < 3) return s;
    // The filled side of a line across the rectangle: dot(p, normal) <= limit.
    Vec2 normal{1, 0};
    float limit = 0.f;
    const bool full = t >= 1.f;
    if (method == FillMethod::Horizontal) {
        const bool right = origin == FillOrigin::Right;
        normal = right ? Vec2{-1, 0} : Vec2{1, 0};
        // The right and bottom cases negate both sides to keep the <= form. For x from 10 to 210
        // at t = 0.25 the line is x = 160, so the limit is -160: a point at 180 gives -180 and is
        // kept.
        limit = right ? -(r.max.x - r.width() * t) : r.min.x + r.width() * t;
    } else if (method == FillMethod::Vertical) {
        const bool top = origin == FillOrigin::Top;
        normal = top ? Vec2{0, 1} : Vec2{0, -1};
        limit = top ? r.min.y + r.height() * t : -(r.max.y - r.height() * t);
    }
    const size_t n = o.rim.size();
    s.triangles.reserve(n * 6);
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = o.rim[i], b = o.rim[(i + 1) % n];
        // A full fill takes the fan uncut; for a full pie the normal and limit were never set to a
        // real line.
        if (full) {
            s.triangles.insert(s.triangles.end(), {o.center, a, b});
        } else {
            ClipTriangle(o.center, a, b, normal, limit, s.triangles);
        }
    }
    return s;
}

float ImageFill::Area(const FillShape& s) {
    if (s.isRect) return s.rect.empty() ? 0.f : s.rect.width() * s.rect.height();
    float area = 0.f;
    for (size_t i = 0; i + 2 < s.triangles.size(); i += 3) {
        const Vec2 a = s.triangles[i], b = s.triangles[i + 1], c = s.triangles[i + 2];
        // Half the cross product of two sides. The absolute value lets triangles of either winding
        // add up.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

}  // namespace ab
