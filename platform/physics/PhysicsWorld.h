#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/physics/BodySolver.h"
#include "platform/physics/ColliderRegistry.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/TriggerTracker.h"
#include "platform/scene/EngineSystem.h"
#include "platform/scene/Layers.h"

namespace ab {

class BallGroup;
class Engine;

// The physics of one engine: colliders, bodies, queries and trigger callbacks.
//
// Construction registers the world as an engine system (its PhysicsStep runs after the
// components' FixedUpdate in every 0.02 s step) and as the engine service PhysicsWorld, through
// which colliders and bodies find it; create it before the scene's objects (colliders enabled
// before it exists are not in it). One world per engine. It must be destroyed before its engine;
// destruction unregisters it, and colliders then do nothing.
//
// Each PhysicsStep: (1) every collider's shape is read from its transform, (2) non-kinematic
// bodies move in body creation order (see Rigidbody, BodySolver), (3) trigger contacts are found
// and their callbacks delivered (see TriggerTracker).
//
// Queries. Results list only registered colliders: enabled, on active objects, in a world.
// Overlaps count touching as overlapping. Layer masks test the collider's object layer
// (Layers::Bit). Triggers are reported unless `triggers` is QueryTriggers::Ignore.
//   Order: overlaps list colliders in collider creation order (Collider::creationOrder), the same
//   order every time; ray hits are sorted by distance, equal distances by creation order.
// Each query has a form that fills a caller's vector (cleared first, its capacity reused), so a
// query in a hot loop allocates nothing. Queries may be made from any hook, trigger callbacks
// included. Returned pointers stay valid until the end of the frame (destruction is deferred).
//   Freshness: colliders that belong to a body are seen as their transforms are at every query
//   (each collider re-reads its transform only after it or an ancestor changed).
//   Static colliders are read at every physics step, at the first query of each step and of
//   each frame's update phase, at every query made outside a frame (tests, tools), and on
//   SyncTransforms(); a static collider moved by game code earlier in the same step or phase is
//   seen at its next read.
class PhysicsWorld : public EngineSystem {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec3 gravity{0, -9.81f, 0};  // m/s², for bodies with useGravity

    // Colliders whose shape meets the ball around `center` of `radius` (>= 0).
    std::vector<Collider*> OverlapSphere(const Vec3& center, float radius,
                                         LayerMask mask = Layers::kAll,
                                         QueryTriggers triggers = QueryTriggers::Collide) const;
    size_t OverlapSphere(const Vec3& center, float radius, LayerMask mask,
                         std::vector<Collider*>& out,
                         QueryTriggers triggers = QueryTriggers::Collide) const;
    // Balls of one `radius` around several centres at once: for each centre what OverlapSphere
    // gives for it now, in the same order, from one refresh and one broad-phase pass. Ball i's
    // colliders are out[i == 0 ? 0 : ends[i - 1] .. ends[i]).
    void OverlapSpheres(std::span<const Vec3> centers, float radius, LayerMask mask,
                        std::vector<Collider*>& out, std::vector<std::uint32_t>& ends,
                        QueryTriggers triggers = QueryTriggers::Collide) const;
    // The world's group of balls of this radius, mask and trigger setting (BallGroup), made on
    // first use and kept as long as the world.
    BallGroup& Balls(float radius, LayerMask mask, QueryTriggers triggers) const;
    // Grows with every change that can alter what a query on `mask` finds (see
    // ColliderRegistry::Changes): equal stamps mean equal answers, at the same step.
    std::uint64_t ChangeStamp(LayerMask mask) const { return registry_.Changes(mask); }

    // Colliders whose shape meets the capsule joining `pointA` and `pointB` with `radius`.
    std::vector<Collider*> OverlapCapsule(const Vec3& pointA, const Vec3& pointB, float radius,
                                          LayerMask mask = Layers::kAll,
                                          QueryTriggers triggers = QueryTriggers::Collide) const;
    size_t OverlapCapsule(const Vec3& pointA, const Vec3& pointB, float radius, LayerMask mask,
                          std::vector<Collider*>& out,
                          QueryTriggers triggers = QueryTriggers::Collide) const;

    // Every collider the ray from `origin` along `direction` (any length; zero gives nothing)
    // meets within `maxDistance`, once each at its first point. A ray starting inside a collider
    // meets it at distance 0, at the origin.
    std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction,
                                       float maxDistance = kInfinity, LayerMask mask = Layers::kAll,
                                       QueryTriggers triggers = QueryTriggers::Collide) const;
    size_t RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                      std::vector<RaycastHit>& out,
                      QueryTriggers triggers = QueryTriggers::Collide) const;
    // The first hit of RaycastAll's order, or none.
    std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction,
                                      float maxDistance = kInfinity, LayerMask mask = Layers::kAll,
                                      QueryTriggers triggers = QueryTriggers::Collide) const;

    // Reads every collider's transform now.
    void SyncTransforms() const { registry_.SyncAll(); }

    size_t colliderCount() const { return registry_.registeredCount(); }
    size_t bodyCount() const { return registry_.bodies().size(); }
    size_t triggerContactCount() const { return triggers_.contactCount(); }

    void PhysicsStep(float stepSeconds) override;
    void LayerChanged(GameObject& object) override;

private:
    friend class Collider;
    friend class Rigidbody;
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void ColliderDestroyed(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

    void PrepareQuery() const;
    bool Accepts(const ColliderEntry& e, QueryTriggers triggers) const;
    size_t Overlap(const WorldShape& shape, LayerMask mask, QueryTriggers triggers,
                   std::vector<Collider*>& out) const;

    struct Stamp {
        std::int64_t frame = -1;
        bool fixedStep = false;
        double time = 0.0;
        bool operator==(const Stamp&) const = default;
    };

    Engine& engine_;
    // Queries are logically const; they refresh these caches.
    mutable ColliderRegistry registry_;
    mutable Stamp synced_;
    // Scratch room of a query's broad-phase candidates, so that a crowded query in a steady
    // frame does not grow it.
    static constexpr size_t kReservedCandidates = 256;
    mutable std::vector<int> candidates_;
    mutable std::vector<RaycastHit> hits_;
    // Scratch of OverlapSpheres: the candidates' boxes on the ground, one ball's picks.
    struct Flat {
        float x, z, ex, ez;  // the box's centre and half-size on the ground
        int k;               // in candidates_
    };
    mutable std::vector<Flat> flat_;
    mutable std::vector<int> picked_;
    mutable std::vector<std::unique_ptr<BallGroup>> ballGroups_;
    BodySolver solver_{registry_};
    TriggerTracker triggers_;
    std::vector<Rigidbody*> moving_;  // scratch
};

}  // namespace ab
