/*
 * Paints a radial progress ring from plain triangles: a full track and, over it, the filled part.
 * Paint derives the radii from the rectangle and the scale, and Arc turns a sweep into triangles
 * for both.
 */
#include "battle_ui/RingFill.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Mathf.h"
#include "platform/ui/UiPainter.h"

namespace ab {
namespace {

constexpr float kTwoPi = 6.28318530718f;

// Triangles of the ring between the angles 0 and `sweep` (radians, clockwise from the top).
std::vector<Vec2> Arc(Vec2 c, float outer, float inner, float sweep) {
    // The step count follows the sweep: half a turn takes half of kSegments, rounded up, and a
    // tiny sweep still gets one step.
    std::vector<Vec2> out;
    const int steps =
        std::max(1, static_cast<int>(std::ceil(RingFill::kSegments * sweep / kTwoPi)));
    auto at = [&](float angle, float r) {
        return Vec2{c.x + r * Mathf::Sin(angle), c.y - r * Mathf::Cos(angle)};  // screen y down
    };
    // Each step ends at the angle where the next begins, so no gaps appear.
    for (int i = 0; i < steps; ++i) {
        const float a0 = sweep * static_cast<float>(i) / static_cast<float>(steps);
        const float a1 = sweep * static_cast<float>(i + 1) / static_cast<float>(steps);
        const Vec2 o0 = at(a0, outer), o1 = at(a1, outer), i0 = at(a0, inner), i1 = at(a1, inner);
        out.insert(out.end(), {o0, o1, i1, o0, i1, i0});
    }
    return out;
}

}  // namespace

void RingFill::Paint(UiPainter& painter, const UiRect& rect, float scale,
                     const SpriteRegistry&) const {
    if (rect.empty()) return;
    const float outer = std::min(rect.width(), rect.height()) * 0.5f;
    // A thickness above the radius gives a full disc: radius 20 and thickness 30 make inner 0.
    const float inner = std::max(0.f, outer - thickness * scale);
    const Vec2 c = rect.center();
    if (trackColor.a > 0.f) painter.FillTriangles(Arc(c, outer, inner, kTwoPi), trackColor);
    const Color fill = drawColor();
    const float amount = std::clamp(fillAmount, 0.f, 1.f);
    if (fill.a > 0.f && amount > 0.f)
        painter.FillTriangles(Arc(c, outer, inner, kTwoPi * amount), fill);
}

}  // namespace ab
