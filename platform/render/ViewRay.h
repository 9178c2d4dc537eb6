#pragma once

#include "platform/core/Mathf.h"

namespace ab {

// A ray in world space: a point (world units) and a unit direction. Cameras hand these out for
// picking; a physics ray cast takes `origin` and `direction` as they are.
struct ViewRay {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace ab
