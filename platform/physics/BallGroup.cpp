/*
 * Answers repeated sphere queries of one radius from a batch made at the first ask of a step.
 * Overlap runs Pass when the step stamp has changed, then returns a slice of the batch or, for a
 * newcomer, a moved object or a changed world, queries through Own. Asking is what keeps a member:
 * each ask stamps it, and the next Pass drops those that lack the previous pass's stamp.
 */
#include "platform/physics/BallGroup.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"

namespace ab {

BallGroup::BallGroup(const PhysicsWorld& world, float radius, LayerMask mask,
                     QueryTriggers triggers)
    : world_(world), radius_(radius), mask_(mask), triggers_(triggers) {
    // Room for a crowded field, so the steps of a fight do not grow these.
    members_.reserve(kExpectedMembers);
    byId_.reserve(kExpectedMembers);
    centers_.reserve(kExpectedMembers);
    passEnds_.reserve(kExpectedMembers);
    passOut_.reserve(kExpectedMembers * kExpectedFinds);
    ownOut_.reserve(kExpectedFinds);
}

BallGroup::Member* BallGroup::Find(std::uint64_t id) {
    // Index 0 sorts before any other index of the same id, so the search lands on that id's entry
    // if there is one.
    const auto it = std::lower_bound(byId_.begin(), byId_.end(), std::pair{id, 0u});
    return it != byId_.end() && it->first == id ? &members_[it->second] : nullptr;
}

std::span<Collider* const> BallGroup::Overlap(const GameObject& center) {
    const StepStamp now{Time::frameCount(), Time::inFixedStep(), Time::timeAsDouble()};
    if (!(now == passStep_)) Pass(now);
    const Vec3 at = center.transform().position();
    Member* m = Find(center.id());
    if (!m) {  // a newcomer: in the next step's pass
        const auto index = static_cast<std::uint32_t>(members_.size());
        members_.push_back(
            Member{Ref<GameObject>(const_cast<GameObject*>(&center)), center.id(), now});
        // Inserted in sorted place because Find searches by halves. A second ask in this step
        // finds the member with inPass still false and queries again.
        byId_.insert(std::upper_bound(byId_.begin(), byId_.end(), std::pair{center.id(), index}),
                     {center.id(), index});
        return Own(at);
    }
    m->asked = now;
    if (!m->inPass || !(m->at == at) || world_.ChangeStamp(mask_) != passChanges_) return Own(at);
    ++shared_;
    return {passOut_.data() + m->begin, passOut_.data() + m->end};
}

std::span<Collider* const> BallGroup::Own(const Vec3& at) {
    ++own_;
    world_.OverlapSphere(at, radius_, mask_, ownOut_, triggers_);
    return ownOut_;
}

void BallGroup::Pass(const StepStamp& now) {
    // The members that asked in the step before stay; one that stopped asking (a dead
    // combatant) leaves, and comes back as a newcomer.
    const StepStamp last = passStep_;
    std::erase_if(members_, [&](const Member& m) { return !(m.asked == last) || !m.object; });
    // Erasing has shifted the members, so the old indices are void and the table is rebuilt.
    byId_.clear();
    centers_.clear();
    for (std::uint32_t i = 0; i < members_.size(); ++i) {
        Member& m = members_[i];
        byId_.emplace_back(m.id, i);
        m.at = m.object->transform().position();
        m.inPass = true;
        centers_.push_back(m.at);
    }
    std::sort(byId_.begin(), byId_.end());
    world_.OverlapSpheres(centers_, radius_, mask_, passOut_, passEnds_, triggers_);
    for (std::uint32_t i = 0; i < members_.size(); ++i) {
        // Each ball's slice starts where the one before ends: ends of 3, 3 and 7 give [0,3), an
        // empty [3,3) and [3,7).
        members_[i].begin = i == 0 ? 0 : passEnds_[i - 1];
        members_[i].end = passEnds_[i];
    }
    passStep_ = now;
    passChanges_ = world_.ChangeStamp(mask_);
}

}  // namespace ab
