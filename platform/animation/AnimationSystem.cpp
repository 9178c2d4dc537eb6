/*
 * Drives the animators of one engine from a single sorted list, so they advance in a repeatable
 * order whatever order they registered in. Animators enter through Register and leave through
 * Unregister, and both may be called from an event handler while AnimationUpdate walks the list.
 * During that walk the list never changes size: newcomers wait in arrived_, leavers only have
 * their slot nulled, and both are settled once the loop ends.
 */
#include "platform/animation/AnimationSystem.h"

#include <algorithm>
#include <cassert>

#include "platform/animation/Animator.h"
#include "platform/scene/Engine.h"

namespace ab {

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine) {
    assert(!engine_.Service<AnimationSystem>() && "the engine already has an AnimationSystem");
    engine_.AddSystem(this);
    engine_.SetService<AnimationSystem>(this);
}

AnimationSystem::~AnimationSystem() {
    // Destruction from inside an update would free the vector the loop is walking. Clearing
    // system_ in the remaining animators keeps their later destruction from calling back into this
    // object.
    assert(!updating_);
    for (const Entry& e : entries_)
        if (e.animator) e.animator->system_ = nullptr;
    engine_.RemoveSystem(this);
    if (engine_.Service<AnimationSystem>() == this) engine_.SetService<AnimationSystem>(nullptr);
}

bool AnimationSystem::Before(const Entry& a, const Entry& b) {
    return a.objectId != b.objectId ? a.objectId < b.objectId : a.sequence < b.sequence;
}

// Sequence numbers are unique, so Before never ties and the position found is exact.
void AnimationSystem::Insert(const Entry& e) {
    entries_.insert(std::upper_bound(entries_.begin(), entries_.end(), e, Before), e);
}

void AnimationSystem::Register(Animator* animator) {
    const Entry e{animator->gameObject().id(), nextSequence_++, animator};
    if (updating_)
        arrived_.push_back(e);
    else
        Insert(e);
}

void AnimationSystem::Unregister(Animator* animator) {
    const auto match = [animator](const Entry& e) { return e.animator == animator; };
    // An animator created and destroyed within the same update sits only in arrived_, so it must
    // leave there too, or the merge would insert a dangling pointer.
    arrived_.erase(std::remove_if(arrived_.begin(), arrived_.end(), match), arrived_.end());
    if (updating_) {
        // Keep indices stable for the running loop; the slot is dropped after it.
        for (Entry& e : entries_)
            if (e.animator == animator) e.animator = nullptr;
        removedDuringUpdate_ = true;
        return;
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), match), entries_.end());
}

void AnimationSystem::AnimationUpdate(float frameSeconds) {
    updating_ = true;
    // Index loop over a vector that no handler can grow or shrink while it runs (see above).
    for (size_t i = 0; i < entries_.size(); ++i) {
        // Read again on each step, because an earlier handler may have nulled this slot.
        Animator* a = entries_[i].animator;
        if (a && a->started() && a->isActiveAndEnabled()) a->Advance(frameSeconds);
    }
    updating_ = false;
    if (removedDuringUpdate_) {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                      [](const Entry& e) { return e.animator == nullptr; }),
                       entries_.end());
        removedDuringUpdate_ = false;
    }
    // Merged only now, after the null slots are gone, so newcomers first advance in the next
    // update.
    for (const Entry& e : arrived_)
        Insert(e);
    arrived_.clear();
}

size_t AnimationSystem::animatorCount() const {
    size_t n = arrived_.size();
    for (const Entry& e : entries_)
        if (e.animator) ++n;
    return n;
}

}  // namespace ab
