/*
 * Keeps a body's kinematic state and gathered force between steps, and joins or leaves the physics
 * world as the component is enabled or disabled.
 */
#include "platform/physics/Rigidbody.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace ab {
namespace {
std::uint64_t nextBodyOrder = 0;  // main thread only
}  // namespace

Rigidbody::Rigidbody() : creationOrder_(++nextBodyOrder) {}

void Rigidbody::SetKinematic(bool kinematic) {
    // Only the switch into kinematic clears anything; repeating the call leaves a velocity set
    // since then untouched.
    if (kinematic && !isKinematic_) {
        velocity = Vec3{0};
        force_ = Vec3{0};
    }
    isKinematic_ = kinematic;
}

void Rigidbody::AddForce(const Vec3& force) {
    if (isKinematic_) return;
    if (!std::isfinite(force.x) || !std::isfinite(force.y) || !std::isfinite(force.z)) {
        Log::Warn("force ignored on '{}': not a finite vector", gameObject().name());
        return;
    }
    force_ += force;
}

void Rigidbody::OnEnable() {
    // Without a world service this does nothing, and the body is not added later by itself.
    if (auto* world = engine().Service<PhysicsWorld>()) world->Register(*this);
}

void Rigidbody::OnDisable() {
    if (auto* world = engine().Service<PhysicsWorld>()) world->Unregister(*this);
}

}  // namespace ab
