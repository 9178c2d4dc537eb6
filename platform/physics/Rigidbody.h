#pragma once

#include <cstdint>

#include "platform/core/Mathf.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

namespace ab {

// A body the physics world moves. Units: kilograms, metres, seconds, newtons.
//
// Non-kinematic: every physics step (dt = 0.02 s) the world
//   1. applies drag to the velocity it had: v ← v / (1 + drag·dt), so a push dies out;
//   2. adds the forces gathered since the last step: v ← v + F·dt / mass (plus gravity·dt when
//      `useGravity`), so a force F added for one step changes the velocity by exactly F·dt/mass;
//   3. moves the body by v·dt, stopping at solid colliders and sliding along them (see
//      PhysicsWorld), then clears the gathered force.
// Kinematic: game code or navigation moves the object; the world neither integrates it nor
// pushes it out of anything, and forces are ignored. Its colliders still block other bodies.
//
// The arena floor is flat and characters stay on the ground plane: gravity is off by default and
// `freezePositionY` keeps the body's height (vertical velocity is dropped, and contacts that
// would push it nearly straight up or down, such as a floor collider under it, are ignored).
//
// The body's colliders are the colliders on its object and its descendants that have no nearer
// body of their own (one body per object). Only its solid (non-trigger) colliders collide. A
// disabled body is out of the world: its colliders count as static.
class Rigidbody : public Component {
public:
    static constexpr float kDefaultMaxSpeed = 1000.f;  // m/s; far above anything the game does
    static constexpr float kMinMass = 1e-4f;           // a smaller mass is read as this

    float mass = 1.f;  // kg, > 0
    float drag = 0.f;  // 1/s, >= 0
    Vec3 velocity{0};  // m/s, world space
    bool useGravity = false;
    bool freezePositionY = true;
    LayerMask collisionMask = Layers::kAll;  // layers whose solid colliders block this body
    // A safety limit applied after the forces, so a mistaken force cannot throw a body out of
    // the float range; the velocity change F·dt/mass holds below it.
    float maxSpeed = kDefaultMaxSpeed;

    bool isKinematic() const { return isKinematic_; }
    // Making a body kinematic stops it: velocity and gathered forces are cleared, so a push-back
    // or dash that ends leaves nothing behind for the next one.
    void SetKinematic(bool kinematic);

    // Gathers a force (N, world space) for the next physics step. Ignored while kinematic and
    // for non-finite values (logged), which would otherwise poison the position.
    void AddForce(const Vec3& force);
    const Vec3& accumulatedForce() const { return force_; }
    void ClearForces() { force_ = Vec3{0}; }

    // Unique and increasing in creation order within the process; bodies move in this order.
    std::uint64_t creationOrder() const { return creationOrder_; }

    Rigidbody();
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec3 force_{0};
    bool isKinematic_ = false;
    std::uint64_t creationOrder_;
};

}  // namespace ab
