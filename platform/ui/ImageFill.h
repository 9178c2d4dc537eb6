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

// The shape a fill is cut to, in window points: a polygon around `center` that every ray from
// the centre leaves exactly once (a rectangle, a rounded rectangle, a circle, a star), points in
// order round the centre (either sense). A round button's fill cut to a circle stays round.
struct FillOutline {
    Vec2 center{0};
    std::vector<Vec2> rim;

    static FillOutline Rect(const UiRect& rect);
    // Corners rounded with `radius` points (clamped to half the shorter side): a pill, or a
    // circle when the rectangle is square and the radius is half its side.
    static FillOutline Rounded(const UiRect& rect, float radius);
    // The largest circle centred in the rectangle.
    static FillOutline Circle(const UiRect& rect);
    // Line segments enough for an arc of `radius` points to stray at most a quarter point.
    static int ArcSegments(float radius, float sweepRadians);
};

// The shape of a partly filled image: either a sub-rectangle (bars) or triangles (pies and
// fills cut to an outline).
struct FillShape {
    bool isRect = true;
    UiRect rect;                  // when isRect (empty when nothing shows)
    std::vector<Vec2> triangles;  // otherwise, three points per triangle, window points
};

class ImageFill {
public:
    // `amount` is clamped to 0..1. Bars are sub-rectangles of `rect`. A pie is bounded by the
    // rectangle (its corners are filled), starts in the direction of `origin` and sweeps
    // clockwise on screen unless told otherwise.
    static FillShape Compute(const UiRect& rect, FillMethod method, FillOrigin origin,
                             bool clockwise, float amount);
    // The same fill cut to `outline` (always triangles): a bar is the part of the outline on the
    // filled side of a line across `rect`; a pie sweeps round the outline's centre.
    static FillShape Compute(const FillOutline& outline, const UiRect& rect, FillMethod method,
                             FillOrigin origin, bool clockwise, float amount);
    // The covered area in square points (tests and sanity checks).
    static float Area(const FillShape& shape);
};

}  // namespace ab
