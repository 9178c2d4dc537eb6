#include "platform/ui/ImageFill.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace ab {
namespace {

constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;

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
    const float c = std::cos(angle), s = std::sin(angle);
    return {start.x * c - start.y * s, start.x * s + start.y * c};
}

// The angle 0..2pi from `start` to `v`, clockwise on screen.
float AngleFrom(Vec2 start, Vec2 v) {
    float a = std::atan2(start.x * v.y - start.y * v.x, start.x * v.x + start.y * v.y);
    return a < 0.f ? a + kTwoPi : a;
}

// Where the ray from the centre along `dir` leaves the rectangle of half extents `half`.
Vec2 EdgePoint(Vec2 center, Vec2 half, Vec2 dir) {
    const float inf = std::numeric_limits<float>::infinity();
    const float tx = std::abs(dir.x) > 1e-7f ? half.x / std::abs(dir.x) : inf;
    const float ty = std::abs(dir.y) > 1e-7f ? half.y / std::abs(dir.y) : inf;
    return center + dir * std::min(tx, ty);
}

}  // namespace

FillShape ImageFill::Compute(const UiRect& r, FillMethod method, FillOrigin origin, bool cw,
                             float amount) {
    const float t = Mathf::Clamp01(amount);
    FillShape s;
    s.rect = r;
    if (method == FillMethod::Horizontal) {
        const float w = r.width() * t;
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
    if (t >= 1.f) return s;
    s.isRect = false;
    if (t <= 0.f || r.empty()) return s;

    const Vec2 c = r.center(), half = r.size() * 0.5f;
    const Vec2 start = StartDirection(origin);
    const float sweep = t * kTwoPi;
    const float sense = cw ? 1.f : -1.f;
    struct Corner {
        float angle;
        Vec2 point;
    };
    std::vector<Corner> corners;
    for (Vec2 q : {r.min, Vec2{r.max.x, r.min.y}, r.max, Vec2{r.min.x, r.max.y}}) {
        float a = AngleFrom(start, q - c);
        if (!cw) a = a > 0.f ? kTwoPi - a : 0.f;
        if (a > 0.f && a < sweep) corners.push_back({a, q});
    }
    std::sort(corners.begin(), corners.end(),
              [](const Corner& a, const Corner& b) { return a.angle < b.angle; });
    std::vector<Vec2> rim{EdgePoint(c, half, start)};
    for (const Corner& k : corners)
        rim.push_back(k.point);
    rim.push_back(EdgePoint(c, half, Turn(start, sense * sweep)));
    for (size_t i = 0; i + 1 < rim.size(); ++i) {
        s.triangles.push_back(c);
        s.triangles.push_back(rim[i]);
        s.triangles.push_back(rim[i + 1]);
    }
    return s;
}

float ImageFill::Area(const FillShape& s) {
    if (s.isRect) return s.rect.empty() ? 0.f : s.rect.width() * s.rect.height();
    float area = 0.f;
    for (size_t i = 0; i + 2 < s.triangles.size(); i += 3) {
        const Vec2 a = s.triangles[i], b = s.triangles[i + 1], c = s.triangles[i + 2];
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

}  // namespace ab
