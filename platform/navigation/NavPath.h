#pragma once

#include <cmath>
#include <vector>

#include "platform/core/Mathf.h"

namespace ab {

// A walkable route over a navigation mesh: the start point, every corner where the route turns,
// and the end point, all on the mesh surface (world units).
struct NavPath {
    std::vector<Vec3> corners;
    // True when the goal cannot be reached: the route then ends at the reachable point nearest
    // to it.
    bool partial = false;

    // Horizontal length of the route (sum of its segments in x and z).
    float Length() const {
        float sum = 0;
        for (size_t i = 1; i < corners.size(); ++i) {
            const Vec3 d = corners[i] - corners[i - 1];
            sum += std::sqrt(d.x * d.x + d.z * d.z);
        }
        return sum;
    }
};

}  // namespace ab
