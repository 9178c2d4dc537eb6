#pragma once

#include <cstdint>

#include "platform/physics/Bounds.h"
#include "platform/physics/WorldPose.h"
#include "platform/physics/WorldShape.h"
#include "platform/scene/Component.h"
#include "platform/scene/TransformWatcher.h"

namespace ab {

class ColliderRegistry;
class Rigidbody;

// The base of the three collider components (SphereCollider, CapsuleCollider, BoxCollider).
//
// A collider is solid, or a trigger (`isTrigger`) that reports contacts instead of blocking
// bodies. It takes part in the physics world of its engine while it is enabled and its object is
// active: it joins the world in OnEnable and leaves it in OnDisable (also when its object is
// deactivated or destroyed). Without a PhysicsWorld service in the engine it does nothing, so
// pure-logic tests can use colliders for their bounds alone. Its layer is its object's layer
// (GameObject::layer, names in platform/scene/Layers.h).
//
// The world shape follows the object's transform: position, rotation and per-axis scale. Spheres
// and capsules turn fully; boxes turn only about the vertical axis (their yaw; pitch and roll are
// ignored, the arena's boxes stand upright).
//
// A collider belongs to the nearest enabled Rigidbody on its object or an ancestor (its
// "attached body"); without one it is static. Colliders are ordered by creation
// (`creationOrder`), which is the order of every query result and of trigger callbacks.
//
// Shape values (centre, radius, size …) change through the subclasses' setters, which tell the
// world, as moving the transform does.
class Collider : public Component, private TransformWatcher {
public:
    enum class Kind { Sphere, Capsule, Box };

    bool isTrigger = false;  // a trigger reports OnTrigger* contacts and never blocks a body

    virtual Kind kind() const = 0;
    // The collider's world shape for a given world pose of its object.
    virtual WorldShape ShapeAt(const WorldPose& pose) const = 0;
    // The world shape now (read from the transform on every call).
    WorldShape worldShape() const;

    // The world axis-aligned box around the collider's world shape, read from the transform now;
    // available whether or not the collider is enabled or a world exists.
    Bounds bounds() const;
    // The point of `bounds()` nearest to `point` (world units): `point` itself when it lies
    // inside the box or on its faces, else `point` clamped to the box axis by axis. It is the
    // point on the box, not on the rounded shape: for a capsule it can lie off the capsule's
    // surface, near the box's corners.
    Vec3 ClosestPoint(const Vec3& point) const;

    int layer() const;
    // The nearest Rigidbody component on this object or an ancestor (enabled or not), or nullptr.
    Rigidbody* attachedRigidbody() const;
    // Unique and increasing in creation order within the process.
    std::uint64_t creationOrder() const { return creationOrder_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    Collider();
    // The subclass's shape values changed.
    void ShapeChanged();

private:
    friend class ColliderRegistry;
    void OnTransformChanged(Transform& transform) override;

    std::uint64_t creationOrder_;
    ColliderRegistry* registry_ = nullptr;  // the world's registry holding a slot for it
    int slot_ = -1;                         // its slot there
};

}  // namespace ab
