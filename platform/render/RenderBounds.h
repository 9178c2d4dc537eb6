#pragma once

#include <algorithm>

#include "platform/core/Mathf.h"

namespace ab {

// An axis-aligned box given by its corners, in the space of whoever holds it (mesh space for a
// Mesh, world space for a renderer). An empty box has min > max.
struct RenderBounds {
    Vec3 min{1e30f};
    Vec3 max{-1e30f};

    bool empty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return empty() ? Vec3{0} : max - min; }
    void Encapsulate(const Vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void Encapsulate(const RenderBounds& b) {
        if (b.empty()) return;
        Encapsulate(b.min);
        Encapsulate(b.max);
    }
};

}  // namespace ab
