#pragma once

#include "platform/core/Mathf.h"

namespace ab {

class Collider;

// One collider met by a ray: where (world point on its surface), how far along the ray
// (world units from the origin) and the surface normal there. The collider pointer is valid
// until the end of the frame (destruction is deferred); keep a Ref to hold it longer.
struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0, 1, 0};
    float distance = 0.f;
};

// Whether a query reports trigger colliders.
enum class QueryTriggers { Collide, Ignore };

}  // namespace ab
