#pragma once

#include <cstdint>

#include "platform/physics/Bounds.h"
#include "platform/physics/WorldShape.h"

namespace ab {

class Collider;
class Rigidbody;

// One collider as the physics world holds it: the component, its order key, the body it belongs
// to (nullptr: static) and its world shape and box as last read from the transform.
struct ColliderEntry {
    Collider* collider = nullptr;
    std::uint64_t order = 0;  // Collider::creationOrder
    Rigidbody* body = nullptr;
    WorldShape shape;
    Bounds aabb;
};

}  // namespace ab
