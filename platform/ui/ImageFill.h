#pragma once

#include <vector>

#include "platform/core/Mathf.h"
#include "platform/ui/UiRect.h"

namespace ab {

// How a filled image shows a fraction 0..1 of itself.
enum class FillMethod {
    Horizontal,  // a bar growing from the left (or right) edge
    Vertical,    // a bar growing from the bottom (or top) edge
    Radial360    // a pie sweeping round the centre (cooldowns, countdowns)
};
// The edge a bar grows from, or the direction a pie starts in.
enum class FillOrigin { Left, Right, Bottom, Top };

// The shape of a partly filled image: either a sub-rectangle (bars) or triangles (pies).
struct FillShape {
    bool isRect = true;
    UiRect rect;                  // when isRect (empty when nothing shows)
    std::vector<Vec2> triangles;  // otherwise, three points per triangle, window points
};

class ImageFill {
public:
    // `amount` is clamped to 0..1. A pie is bounded by the rectangle (its corners are filled),
    // starts in the direction of `origin` and sweeps clockwise on screen unless told otherwise.
    static FillShape Compute(const UiRect& rect, FillMethod method, FillOrigin origin,
                             bool clockwise, float amount);
    // The covered area in square points (tests and sanity checks).
    static float Area(const FillShape& shape);
};

}  // namespace ab
