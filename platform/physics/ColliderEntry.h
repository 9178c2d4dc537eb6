#pragma once

#include <cstdint>

#include "platform/physics/Bounds.h"
#include "platform/physics/WorldShape.h"
#include "platform/scene/Layers.h"

namespace ab {

class Collider;
class Rigidbody;

// One collider as the physics world holds it: the component, its order key, the body it belongs
// to (nullptr: static) and its world shape and box as last read from the transform, with the
// registry's bookkeeping for it. Slots are stable: a collider keeps its slot while it exists,
// enabled or not; a destroyed collider's slot is reused (collider == nullptr while free).
struct ColliderEntry {
    Collider* collider = nullptr;
    std::uint64_t order = 0;  // Collider::creationOrder
    Rigidbody* body = nullptr;
    LayerMask layerBit = 0;  // Layers::Bit of its object's layer (kept by LayerChanged)
    WorldShape shape;
    Bounds aabb;
    bool registered = false;      // in the world now (enabled, on an active object)
    std::uint8_t gridBits = 0;    // broad-phase layers whose grid lists it at its current box
    std::uint8_t looseBits = 0;   // broad-phase layers whose loose list holds it
    bool queuedForQuery = false;  // changed since the last query-time refresh
    bool queuedForSync = false;   // changed since the last full sync
};

}  // namespace ab
