#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/Mathf.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Ref.h"

namespace ab {

class Collider;
class GameObject;
class PhysicsWorld;

// Balls of one radius around objects that each ask, once every physics step, what their ball
// meets (every combatant's reach). The first ask of a step answers, in one pass
// (PhysicsWorld::OverlapSpheres), the balls of every object that asked in the step before; a
// later ask of the same step takes its answer from that pass while no collider on the group's
// layers has changed and the object stands where the pass found it, and asks the world itself
// otherwise. So every answer is what OverlapSphere gives at the time of the ask, in the same
// order, whatever moved in between. Made and owned by its PhysicsWorld (PhysicsWorld::Balls).
class BallGroup {
public:
    // Buffers are sized for this many balls meeting this many colliders each.
    static constexpr std::size_t kExpectedMembers = 64, kExpectedFinds = 32;

    BallGroup(const PhysicsWorld& world, float radius, LayerMask mask, QueryTriggers triggers);
    BallGroup(const BallGroup&) = delete;
    BallGroup& operator=(const BallGroup&) = delete;

    // The colliders the ball around `center`'s position meets now, in creation order. Valid
    // until the next ask.
    std::span<Collider* const> Overlap(const GameObject& center);

    float radius() const { return radius_; }
    LayerMask mask() const { return mask_; }
    QueryTriggers triggers() const { return triggers_; }
    // Asks answered from a step's shared pass, and by a query of their own, since the group was
    // made.
    std::uint64_t sharedAnswers() const { return shared_; }
    std::uint64_t ownAnswers() const { return own_; }

private:
    struct StepStamp {
        std::int64_t frame = -1;
        bool fixedStep = false;
        double time = 0.0;
        bool operator==(const StepStamp&) const = default;
    };
    struct Member {
        Ref<GameObject> object;
        std::uint64_t id = 0;
        StepStamp asked;                   // the step it last asked in
        bool inPass = false;               // its ball is in this step's pass
        Vec3 at{0};                        // where the pass found it
        std::uint32_t begin = 0, end = 0;  // its colliders in passOut_
    };
    void Pass(const StepStamp& now);
    std::span<Collider* const> Own(const Vec3& at);
    Member* Find(std::uint64_t id);

    const PhysicsWorld& world_;
    float radius_;
    LayerMask mask_;
    QueryTriggers triggers_;
    std::vector<Member> members_;  // in the order they first asked
    // (object id, index in members_), sorted by id; kept in its capacity, so steps allocate
    // nothing once the field has been seen.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> byId_;
    StepStamp passStep_;
    std::uint64_t passChanges_ = 0;  // the world's change stamp at the pass
    std::vector<Vec3> centers_;      // scratch of Pass
    std::vector<Collider*> passOut_;
    std::vector<std::uint32_t> passEnds_;
    std::vector<Collider*> ownOut_;
    std::uint64_t shared_ = 0, own_ = 0;
};

}  // namespace ab
