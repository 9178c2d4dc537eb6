/*
 * Forwards a character's movement requests to its place in the navigation crowd. Enabling looks up
 * the NavigationWorld service and registers for a slot; each later request looks that slot up
 * afresh and passes the call to the crowd member found there. Without a world, or when the lookup
 * finds nothing, a request does nothing or returns false or zero. Disabling and destruction both
 * detach, and requests then stay without effect until the next enable.
 */
#include "platform/navigation/NavMeshAgent.h"

#include "platform/core/Log.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace ab {

NavMeshAgent::~NavMeshAgent() {
    Detach();
}

void NavMeshAgent::OnEnable() {
    world_ = engine().Service<NavigationWorld>();
    if (!world_) {
        Log::Warn("navigation: agent '{}' has no NavigationWorld in its engine and stays put",
                  gameObject().name());
        return;
    }
    slot_ = world_->Register(*this);
}

void NavMeshAgent::OnDisable() {
    Detach();
}

// Runs from both OnDisable and the destructor, so it must bear being called twice: clearing the
// world and the slot makes the second call do nothing.
void NavMeshAgent::Detach() {
    if (world_ && slot_ >= 0) world_->Unregister(slot_);
    world_ = nullptr;
    slot_ = -1;
}

// Every request goes to the agent's crowd member, which acts only while there is a mesh.
bool NavMeshAgent::SetDestination(const Vec3& point) {
    // Received in a local first, so a refused request leaves destination_ at the last accepted
    // point.
    Vec3 onMesh{0};
    if (!world_) return false;
    auto a = world_->At(slot_);
    if (!a || !a.member->SetDestination(*a.context, point, &onMesh)) return false;
    destination_ = onMesh;
    return true;
}

void NavMeshAgent::ResetPath() {
    if (!world_) return;
    auto a = world_->At(slot_);
    if (a) a.member->ResetPath(*a.context);
}

bool NavMeshAgent::hasPath() const {
    if (!world_) return false;
    auto a = world_->At(slot_);
    return a && a.member->hasTarget();
}

bool NavMeshAgent::pathPending() const {
    if (!world_) return false;
    auto a = world_->At(slot_);
    return a && a.member->PathPending(*a.context);
}

float NavMeshAgent::remainingDistance() const {
    if (!world_) return 0.f;
    auto a = world_->At(slot_);
    return a ? a.member->RemainingDistance(*a.context) : 0.f;
}

Vec3 NavMeshAgent::velocity() const {
    if (!world_) return Vec3{0};
    auto a = world_->At(slot_);
    return a ? a.member->Velocity(*a.context) : Vec3{0};
}

bool NavMeshAgent::isOnNavMesh() const {
    if (!world_) return false;
    auto a = world_->At(slot_);
    return a && a.member->IsOnMesh(*a.context);
}

bool NavMeshAgent::Warp(const Vec3& point) {
    if (!world_) return false;
    auto a = world_->At(slot_);
    return a && a.member->Warp(*a.context, point);
}

void NavMeshAgent::Move(const Vec3& offset) {
    if (!world_) return;
    auto a = world_->At(slot_);
    if (a) a.member->Move(*a.context, offset);
}

}  // namespace ab
