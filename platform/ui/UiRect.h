#pragma once

#include <algorithm>

#include "platform/core/Mathf.h"

namespace ab {

// A rectangle on the screen in window points: x from the left edge, y from the top edge
// (growing downwards), the space of pointer positions and of drawing.
struct UiRect {
    Vec2 min{0};  // top-left corner
    Vec2 max{0};  // bottom-right corner

    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool empty() const { return !(max.x > min.x && max.y > min.y); }
    // Edges included on the top-left, excluded on the bottom-right, so neighbours never
    // both contain a point.
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
    }
    UiRect Intersect(const UiRect& o) const {
        UiRect r{{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
                 {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
        if (r.max.x < r.min.x) r.max.x = r.min.x;
        if (r.max.y < r.min.y) r.max.y = r.min.y;
        return r;
    }
    bool operator==(const UiRect&) const = default;
};

}  // namespace ab
