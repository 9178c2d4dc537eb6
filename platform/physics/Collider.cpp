/*
 * Ties a collider component to the physics world. Enabling, disabling and destroying are passed to
 * the PhysicsWorld service when the engine has one, while transform and shape changes only queue
 * the collider's slot, so its cached shape is reread later. The bounds computed here come straight
 * from the transform instead.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace ab {
namespace {
std::uint64_t nextColliderOrder = 0;  // main thread only, like everything in a frame
}  // namespace

Collider::Collider() : creationOrder_(++nextColliderOrder) {}

void Collider::OnTransformChanged(Transform& /*transform*/) {
    // Null until the collider first joins a world and again once the registry lets it go; a
    // disabled collider keeps it.
    if (registry_) registry_->Touch(slot_);
}

void Collider::ShapeChanged() {
    if (registry_) registry_->Touch(slot_);
}

WorldShape Collider::worldShape() const {
    return ShapeAt(WorldPose::Of(transform()));
}

Bounds Collider::bounds() const {
    return worldShape().Aabb();
}

Vec3 Collider::ClosestPoint(const Vec3& point) const {
    return bounds().ClosestPoint(point);
}

int Collider::layer() const {
    return gameObject().layer();
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject().GetComponentInParent<Rigidbody>();
}

void Collider::OnEnable() {
    if (auto* world = engine().Service<PhysicsWorld>()) world->Register(*this);
}

void Collider::OnDisable() {
    if (auto* world = engine().Service<PhysicsWorld>()) world->Unregister(*this);
}

void Collider::OnDestroy() {
    if (auto* world = engine().Service<PhysicsWorld>()) world->ColliderDestroyed(*this);
}

}  // namespace ab
