/*
 * Reduces each shape to a bounding box and an inside test and hands both to Fill, which narrows
 * the box by the clip stack and blends the colour into a supersampled grid. The grid keeps
 * premultiplied colour between calls, so later shapes lie over earlier ones, and nothing here
 * clears it. Pixels averages each block of samples into one output pixel and leaves the grid
 * unchanged, so drawing can go on afterwards.
 */
#include "platform/ui/SoftwarePainter.h"

#include <algorithm>
#include <cmath>

namespace ab {
namespace {

// The sign tells on which side of the line from a to b the point p lies; zero means on the line.
float Cross(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Accepts either winding, because it only asks that p is never on both sides of different edges. A
// point on an edge gives zero and counts as inside. The test holds for convex outlines only.
bool InConvex(std::span<const Vec2> pts, Vec2 p) {
    bool pos = false, neg = false;
    for (size_t i = 0; i < pts.size(); ++i) {
        const float c = Cross(pts[i], pts[(i + 1) % pts.size()], p);
        pos = pos || c > 0.f;
        neg = neg || c < 0.f;
        if (pos && neg) return false;
    }
    return true;
}

// Needs at least one point, since the box starts from pts[0]; FillConvex returns early below
// three.
UiRect BoundsOf(std::span<const Vec2> pts) {
    UiRect r{pts[0], pts[0]};
    for (Vec2 p : pts) {
        r.min = glm::min(r.min, p);
        r.max = glm::max(r.max, p);
    }
    return r;
}

float SegmentDistance(Vec2 a, Vec2 b, Vec2 p) {
    const Vec2 d = b - a;
    const float len2 = d.x * d.x + d.y * d.y;
    // t is the nearest place along the segment, held to 0..1 so that points past an end measure to
    // that end. A segment of zero length uses t = 0, which avoids a division by zero and makes it
    // a dot.
    const float t =
        len2 > 0.f ? std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / len2, 0.f, 1.f) : 0.f;
    const Vec2 q = a + d * t - p;
    return std::sqrt(q.x * q.x + q.y * q.y);
}

}  // namespace

SoftwarePainter::SoftwarePainter(int width, int height, int supersample)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      ss_(std::max(1, supersample)),
      samples_(static_cast<size_t>(width_ * ss_) * static_cast<size_t>(height_ * ss_)) {}

// Coordinates come in picture units and are multiplied by ss_ to reach samples. The test runs once
// per candidate sample, so a shape's cost follows its clipped box, not its own area.
template <typename Inside>
void SoftwarePainter::Fill(UiRect bounds, const Color& c, Inside inside) {
    if (c.a <= 0.f) return;
    // Clips are stored as they were pushed and intersected here, so nested clips narrow each other
    // and a pop needs no recalculation.
    for (const UiRect& clip : clips_)
        bounds = bounds.Intersect(clip);
    const int w = width_ * ss_, h = height_ * ss_;
    const float s = static_cast<float>(ss_);
    // The range rounds outward and is then cut to the grid, which keeps the index below in bounds.
    // With ss_ 4 and x from 1.1 to 2.1 it covers samples 4 to 8.
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.min.x * s)));
    const int y0 = std::max(0, static_cast<int>(std::floor(bounds.min.y * s)));
    const int x1 = std::min(w, static_cast<int>(std::ceil(bounds.max.x * s)));
    const int y1 = std::min(h, static_cast<int>(std::ceil(bounds.max.y * s)));
    const float a = std::clamp(c.a, 0.f, 1.f);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Vec2 p{(static_cast<float>(x) + 0.5f) / s, (static_cast<float>(y) + 0.5f) / s};
            // Drops the extra samples from the outward rounding: in that example sample 8 has its
            // centre at 8.5 / 4 = 2.125, beyond 2.1.
            if (!bounds.Contains(p) || !inside(p)) continue;
            Px& d =
                samples_[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
            // Blends "over" in premultiplied form. White at alpha 0.5 on an empty sample stores
            // 0.5 and 0.5, and a second coat 0.75 and 0.75, so dividing colour by alpha still
            // gives full white.
            d.r = c.r * a + d.r * (1.f - a);
            d.g = c.g * a + d.g * (1.f - a);
            d.b = c.b * a + d.b * (1.f - a);
            d.a = a + d.a * (1.f - a);
        }
}

void SoftwarePainter::FillRect(const UiRect& r, const Color& c, float rounding) {
    // A radius above half the shorter side is cut to that half, which turns the short ends into
    // half circles.
    const float k = std::clamp(rounding, 0.f, std::min(r.width(), r.height()) * 0.5f);
    Fill(r, c, [&](Vec2 p) {
        // Inside unless in a corner square and beyond its quarter circle.
        const float cx = std::clamp(p.x, r.min.x + k, r.max.x - k);
        // (cx, cy) is the nearest point of the rectangle shrunk by k. For k = 10 and a corner at
        // 0, 0, the point 3, 3 is 7 away on both axes and 98 <= 100 keeps it, while 2, 2 gives 128
        // and falls outside. With k = 0 the corners stay square.
        const float cy = std::clamp(p.y, r.min.y + k, r.max.y - k);
        const float dx = p.x - cx, dy = p.y - cy;
        return dx * dx + dy * dy <= k * k;
    });
}

void SoftwarePainter::FillTriangles(std::span<const Vec2> points, const Color& c) {
    // One or two points left over after the last full triple are ignored.
    for (size_t i = 0; i + 2 < points.size(); i += 3)
        FillConvex(points.subspan(i, 3), c);
}

void SoftwarePainter::FillConvex(std::span<const Vec2> points, const Color& c) {
    if (points.size() < 3) return;
    Fill(BoundsOf(points), c, [&](Vec2 p) { return InConvex(points, p); });
}

void SoftwarePainter::FillCircle(Vec2 center, float radius, const Color& c) {
    Fill(UiRect{center - Vec2{radius}, center + Vec2{radius}}, c, [&](Vec2 p) {
        const Vec2 d = p - center;
        return d.x * d.x + d.y * d.y <= radius * radius;
    });
}

void SoftwarePainter::StrokeLine(Vec2 a, Vec2 b, float thickness, const Color& c) {
    const float h = thickness * 0.5f;
    UiRect bounds{glm::min(a, b) - Vec2{h}, glm::max(a, b) + Vec2{h}};
    // Measuring to the segment rather than the endless line gives the stroke round ends, which is
    // why the bounds grow by h on all sides.
    Fill(bounds, c, [&](Vec2 p) { return SegmentDistance(a, b, p) <= h; });
}

void SoftwarePainter::StrokeCircle(Vec2 center, float radius, float thickness, const Color& c) {
    const float h = thickness * 0.5f;
    Fill(UiRect{center - Vec2{radius + h}, center + Vec2{radius + h}}, c, [&](Vec2 p) {
        const Vec2 d = p - center;
        // The ring reaches h to both sides of the radius; when h is at least the radius, the hole
        // closes and a disc is drawn.
        return std::abs(std::sqrt(d.x * d.x + d.y * d.y) - radius) <= h;
    });
}

void SoftwarePainter::PushClip(const UiRect& rect) {
    clips_.push_back(rect);
}

void SoftwarePainter::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

std::vector<std::uint8_t> SoftwarePainter::Pixels() const {
    std::vector<std::uint8_t> out(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    const int w = width_ * ss_;
    const float n = static_cast<float>(ss_ * ss_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            Px sum;
            for (int sy = 0; sy < ss_; ++sy)
                for (int sx = 0; sx < ss_; ++sx) {
                    const Px& p =
                        samples_[static_cast<size_t>(y * ss_ + sy) * static_cast<size_t>(w) +
                                 static_cast<size_t>(x * ss_ + sx)];
                    sum.r += p.r;
                    sum.g += p.g;
                    sum.b += p.b;
                    sum.a += p.a;
                }
            // Colour and alpha are averaged before the division. If half of a pixel's samples are
            // opaque red, red is 0.5 / 0.5 = 1 and alpha 0.5, stored as 255 and 128, so the edge
            // does not darken.
            const float a = sum.a / n;
            const auto byte = [](float v) {
                // Fill does not limit the colour channels, so the clamp keeps values above 1 from
                // wrapping round in the byte.
                return static_cast<std::uint8_t>(std::clamp(std::lround(v * 255.f), 0l, 255l));
            };
            std::uint8_t* d = &out[(static_cast<size_t>(y) * static_cast<size_t>(width_) +
                                    static_cast<size_t>(x)) *
                                   4];
            // Back from premultiplied to straight alpha.
            d[0] = byte(a > 0.f ? sum.r / n / a : 0.f);
            d[1] = byte(a > 0.f ? sum.g / n / a : 0.f);
            d[2] = byte(a > 0.f ? sum.b / n / a : 0.f);
            d[3] = byte(a);
        }
    return out;
}

}  // namespace ab
