#pragma once

#include <algorithm>

#include "platform/core/Mathf.h"
#include "platform/ui/UiRect.h"

namespace ab {

// Where an icon drawn from shapes goes: the largest centred square of the image's rectangle,
// addressed in unit coordinates (0..1 across, 0..1 down) so an icon keeps its proportions in
// any rectangle.
struct IconSquare {
    Vec2 origin;
    float side;

    explicit IconSquare(const UiRect& r) : side(std::min(r.width(), r.height())) {
        origin = r.center() - Vec2{side * 0.5f};
    }
    // The point at unit coordinates (x, y).
    Vec2 operator()(float x, float y) const { return origin + Vec2{x, y} * side; }
    // A unit length in window points.
    float len(float u) const { return u * side; }
    // The rectangle between two points in unit coordinates.
    UiRect rect(float x0, float y0, float x1, float y1) const {
        return UiRect{(*this)(x0, y0), (*this)(x1, y1)};
    }
};

}  // namespace ab
