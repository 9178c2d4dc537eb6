#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/Time.h"
#include "platform/physics/BallGroup.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeDistance.h"
#include "platform/physics/ShapeRaycast.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace ab {
namespace {

bool Finite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// OverlapSpheres gathers and reads a little wider than the balls reach, so rounding in a box's
// centre and half-size never drops a collider that touches a ball's box exactly.
constexpr float kBinSlack = 1e-3f;

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
    // Queries inside a frame take no allocation: the buffers have their room up front.
    candidates_.reserve(kReservedCandidates);
    flat_.reserve(kReservedCandidates);
    picked_.reserve(kReservedCandidates);
    engine_.AddSystem(this);
    engine_.SetService<PhysicsWorld>(this);
}

PhysicsWorld::~PhysicsWorld() {
    registry_.Clear();  // colliders stop reporting to this world
    engine_.RemoveSystem(this);
    // The service slot is cleared only while it still points here, so a world that took the slot
    // later stays reachable.
    if (engine_.Service<PhysicsWorld>() == this) engine_.SetService<PhysicsWorld>(nullptr);
}

// ---- registration -----------------------------------------------------------------------

void PhysicsWorld::Register(Collider& collider) {
    registry_.Add(collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
    // Remove returns false for a collider that was not registered, so the trigger tracker hears of
    // each removal once even if a disabled collider is later destroyed.
    if (registry_.Remove(collider)) triggers_.ColliderRemoved(collider);
}

void PhysicsWorld::ColliderDestroyed(Collider& collider) {
    // Must come before Forget, which also removes the collider: were Forget first, Remove would
    // then return false and the tracker's ColliderRemoved would be skipped.
    Unregister(collider);
    registry_.Forget(collider);
    triggers_.ColliderDestroyed(collider);
}

void PhysicsWorld::Register(Rigidbody& body) {
    registry_.AddBody(body);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    registry_.RemoveBody(body);
}

// ---- stepping ---------------------------------------------------------------------------

void PhysicsWorld::PhysicsStep(float stepSeconds) {
    registry_.SyncAll();
    registry_.RebuildMoving();
    // Stamped after the full sync, so a query made later in this step, such as from a trigger
    // callback, matches the stamp and re-reads only colliders attached to bodies.
    synced_ = Stamp{Time::frameCount(), Time::inFixedStep(), Time::timeAsDouble()};
    // No game code runs while bodies move, but copy anyway: the list is the registry's.
    moving_.assign(registry_.bodies().begin(), registry_.bodies().end());
    for (Rigidbody* body : moving_)
        if (!body->isKinematic()) solver_.Step(*body, stepSeconds, gravity);
    // Runs after every body has moved, so contacts reflect the positions at the end of the step.
    triggers_.Step(registry_);
}

// ---- queries ----------------------------------------------------------------------------

void PhysicsWorld::PrepareQuery() const {
    // Outside a frame the stamp is neither compared nor updated, so each such query pays for a
    // full sync.
    if (!engine_.inFrame()) {
        registry_.SyncAll();
        return;
    }
    const Stamp now{Time::frameCount(), Time::inFixedStep(), Time::timeAsDouble()};
    // All three fields must match. Two fixed steps inside one frame share the frame number and the
    // flag, and the time tells them apart.
    if (now == synced_) {
        registry_.RefreshAttached();
        return;
    }
    registry_.SyncAll();
    synced_ = now;
}

bool PhysicsWorld::Accepts(const ColliderEntry& e, QueryTriggers triggers) const {
    // The layer mask was tested by the broad phase.
    return triggers != QueryTriggers::Ignore || !e.collider->isTrigger;
}

void PhysicsWorld::LayerChanged(GameObject& object) {
    for (const auto& c : object.components())
        if (auto* collider = dynamic_cast<Collider*>(c.get())) registry_.LayerChanged(*collider);
}

size_t PhysicsWorld::Overlap(const WorldShape& shape, LayerMask mask, QueryTriggers triggers,
                             std::vector<Collider*>& out) const {
    out.clear();
    // Checked after the clear, so bad input leaves an empty result rather than a stale one, and
    // before the sync, so it costs no refresh.
    if (!Finite(shape.a) || !Finite(shape.b) || !std::isfinite(shape.radius)) return 0;
    PrepareQuery();
    registry_.Gather(shape.Aabb(), mask, candidates_,
                     [&](const ColliderEntry& e) { return Accepts(e, triggers); });
    for (int i : candidates_) {
        const ColliderEntry& e = registry_.entries()[i];
        // The gathered boxes only touch the query's box; a sphere near a box corner can pass that
        // test and still miss the shape.
        if (ShapeDistance::Overlap(shape, e.shape)) out.push_back(e.collider);
    }
    return out.size();
}

size_t PhysicsWorld::OverlapSphere(const Vec3& center, float radius, LayerMask mask,
                                   std::vector<Collider*>& out, QueryTriggers triggers) const {
    return Overlap(WorldShape::Sphere(center, radius), mask, triggers, out);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, LayerMask mask,
                                                   QueryTriggers triggers) const {
    std::vector<Collider*> out;
    OverlapSphere(center, radius, mask, out, triggers);
    return out;
}

void PhysicsWorld::OverlapSpheres(std::span<const Vec3> centers, float radius, LayerMask mask,
                                  std::vector<Collider*>& out, std::vector<std::uint32_t>& ends,
                                  QueryTriggers triggers) const {
    out.clear();
    ends.clear();
    // The box around every ball: one broad-phase pass over it gathers every ball's candidates.
    Vec3 lo{PhysicsWorld::kInfinity}, hi{-PhysicsWorld::kInfinity};
    for (const Vec3& c : centers) {
        if (!Finite(c) || !std::isfinite(radius)) continue;
        lo = glm::min(lo, c - Vec3{radius});
        hi = glm::max(hi, c + Vec3{radius});
    }
    if (!(lo.x <= hi.x)) {
        ends.assign(centers.size(), 0);
        return;
    }
    Bounds all = Bounds::FromMinMax(lo, hi);
    all = all.Expanded(kBinSlack);
    PrepareQuery();
    registry_.Gather(all, mask, candidates_,
                     [&](const ColliderEntry& e) { return Accepts(e, triggers); });
    // The candidates' boxes on the ground side by side, in order of their centres' x: a ball
    // reads only those whose centre lies within its reach plus the widest half-size.
    const auto& entries = registry_.entries();
    flat_.clear();
    float widest = 0.f;
    for (int k = 0; k < static_cast<int>(candidates_.size()); ++k) {
        const Bounds& b = entries[static_cast<size_t>(candidates_[static_cast<size_t>(k)])].aabb;
        flat_.push_back({b.center.x, b.center.z, b.extents.x, b.extents.z, k});
        widest = std::max(widest, b.extents.x);
    }
    picked_.reserve(candidates_.size());  // a ball picks at most every candidate
    std::sort(flat_.begin(), flat_.end(),
              [](const Flat& a, const Flat& b) { return a.x < b.x || (a.x == b.x && a.k < b.k); });
    for (const Vec3& c : centers) {
        if (Finite(c) && std::isfinite(radius)) {
            // The same tests as OverlapSphere: the candidate's box against the ball's (ground axes
            // first, with Bounds::Intersects' own arithmetic), then the shapes, in creation order.
            const WorldShape ball = WorldShape::Sphere(c, radius);
            const Bounds box = ball.Aabb();
            const float reach = box.extents.x + widest + kBinSlack;
            auto it = std::lower_bound(flat_.begin(), flat_.end(), box.center.x - reach,
                                       [](const Flat& f, float x) { return f.x < x; });
            picked_.clear();
            for (; it != flat_.end() && it->x <= box.center.x + reach; ++it) {
                const Flat& f = *it;
                if (std::abs(box.center.x - f.x) <= box.extents.x + f.ex &&
                    std::abs(box.center.z - f.z) <= box.extents.z + f.ez &&
                    entries[static_cast<size_t>(candidates_[static_cast<size_t>(f.k)])]
                        .aabb.Intersects(box))
                    picked_.push_back(f.k);
            }
            // Back to candidate (creation) order: a ball picks a handful.
            for (size_t i = 1; i < picked_.size(); ++i)
                for (size_t j = i; j > 0 && picked_[j] < picked_[j - 1]; --j)
                    std::swap(picked_[j], picked_[j - 1]);
            for (int k : picked_) {
                const ColliderEntry& e =
                    entries[static_cast<size_t>(candidates_[static_cast<size_t>(k)])];
                if (ShapeDistance::Overlap(ball, e.shape)) out.push_back(e.collider);
            }
        }
        ends.push_back(static_cast<std::uint32_t>(out.size()));
    }
}

BallGroup& PhysicsWorld::Balls(float radius, LayerMask mask, QueryTriggers triggers) const {
    for (const auto& g : ballGroups_)
        if (g->radius() == radius && g->mask() == mask && g->triggers() == triggers) return *g;
    ballGroups_.push_back(std::make_unique<BallGroup>(*this, radius, mask, triggers));
    return *ballGroups_.back();
}

size_t PhysicsWorld::OverlapCapsule(const Vec3& pointA, const Vec3& pointB, float radius,
                                    LayerMask mask, std::vector<Collider*>& out,
                                    QueryTriggers triggers) const {
    return Overlap(WorldShape::Capsule(pointA, pointB, radius), mask, triggers, out);
}

std::vector<Collider*> PhysicsWorld::OverlapCapsule(const Vec3& pointA, const Vec3& pointB,
                                                    float radius, LayerMask mask,
                                                    QueryTriggers triggers) const {
    std::vector<Collider*> out;
    OverlapCapsule(pointA, pointB, radius, mask, out, triggers);
    return out;
}

size_t PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                LayerMask mask, std::vector<RaycastHit>& out,
                                QueryTriggers triggers) const {
    out.clear();
    const float len = glm::length(direction);
    // The negated comparison also rejects a NaN distance, while infinity passes. A direction so
    // long that its length overflows is rejected too.
    if (!Finite(origin) || !std::isfinite(len) || len <= 0.f || !(maxDistance >= 0.f)) return 0;
    // With a unit direction, hit distances are world units: (0, 0, 5) becomes (0, 0, 1), and a hit
    // at 3 lies 3 units away.
    const Vec3 dir = direction / len;
    PrepareQuery();
    // Broad phase: the box around the ray, cut to the colliders' extent when the ray is endless.
    float reach = maxDistance;
    // An infinite reach times a zero direction component would give NaN box corners. The union
    // starts at the origin, so its diagonal is at least the distance to any collider point: with
    // everything within a 3 by 4 by 0 extent, reach is 5 + 1 = 6.
    if (!std::isfinite(reach)) {
        Bounds all{origin, Vec3{0}};
        for (int i : registry_.ordered())
            all = all.Union(registry_.entries()[static_cast<size_t>(i)].aabb);
        reach = glm::length(all.size()) + 1.f;
    }
    registry_.Gather(Bounds::FromMinMax(glm::min(origin, origin + dir * reach),
                                        glm::max(origin, origin + dir * reach)),
                     mask, candidates_,
                     [&](const ColliderEntry& e) { return Accepts(e, triggers); });
    for (int i : candidates_) {
        const ColliderEntry& e = registry_.entries()[i];
        if (auto hit = ShapeRaycast::Cast(e.shape, origin, dir, maxDistance))
            out.push_back(
                RaycastHit{e.collider, origin + dir * hit->distance, hit->normal, hit->distance});
    }
    // Candidates come in creation order, and ties keep it. A ray meets a handful of colliders,
    // so an insertion sort does: unlike std::stable_sort it takes no buffer inside a frame.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j].distance < out[j - 1].distance; --j)
            std::swap(out[j], out[j - 1]);
    return out.size();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction,
                                                 float maxDistance, LayerMask mask,
                                                 QueryTriggers triggers) const {
    std::vector<RaycastHit> out;
    RaycastAll(origin, direction, maxDistance, mask, out, triggers);
    return out;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction,
                                                float maxDistance, LayerMask mask,
                                                QueryTriggers triggers) const {
    RaycastAll(origin, direction, maxDistance, mask, hits_, triggers);
    // The list is sorted by distance, so its front is the nearest hit; it is returned by value
    // because the next Raycast overwrites hits_.
    if (hits_.empty()) return std::nullopt;
    return hits_.front();
}

}  // namespace ab
