#include "platform/physics/TriggerTracker.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/ColliderRegistry.h"
#include "platform/physics/ShapeDistance.h"
#include "platform/scene/GameObject.h"

namespace ab {

TriggerTracker::TriggerTracker() {
    for (std::vector<Pair>* list :
         {&contacts_, &pendingExits_, &current_, &ended_, &exits_, &destroyedExits_})
        list->reserve(kContactRoom);
    events_.reserve(kContactRoom);
}

void TriggerTracker::FindContacts(ColliderRegistry& registry) {
    current_.clear();
    const auto& entries = registry.entries();
    // A contact needs a trigger, and triggers are few: a solid collider is tested against them
    // alone, a trigger against whatever its box meets. Read once per step, before game code.
    triggers_.clear();
    for (int i : registry.ordered())
        if (entries[static_cast<size_t>(i)].collider->isTrigger) triggers_.push_back(i);
    auto add = [&](const ColliderEntry& a, const ColliderEntry& b) {
        if (!ShapeDistance::Overlap(a.shape, b.shape)) return;
        const bool aFirst = a.order < b.order;
        const ColliderEntry& lo = aFirst ? a : b;
        const ColliderEntry& hi = aFirst ? b : a;
        current_.push_back(Pair{lo.collider, hi.collider, lo.order, hi.order});
    };
    // An attached pair is seen from both sides: take it from the earlier one.
    auto other = [](const ColliderEntry& a, const ColliderEntry& b) {
        return &b != &a && !(b.body && b.order < a.order) && b.body != a.body;
    };
    for (int i : registry.attached()) {
        const ColliderEntry& a = entries[static_cast<size_t>(i)];
        if (!a.collider->isTrigger) {
            for (int j : triggers_) {
                const ColliderEntry& b = entries[static_cast<size_t>(j)];
                if (other(a, b) && b.aabb.Intersects(a.aabb)) add(a, b);
            }
            continue;
        }
        registry.Gather(a.aabb, candidates_, [&](const ColliderEntry& b) { return other(a, b); });
        for (int j : candidates_)
            add(a, entries[static_cast<size_t>(j)]);
    }
    std::sort(current_.begin(), current_.end());
}

void TriggerTracker::Step(ColliderRegistry& registry) {
    FindContacts(registry);
    events_.clear();
    std::sort(pendingExits_.begin(), pendingExits_.end());
    // Ended contacts and those of colliders that left, merged in pair order.
    ended_.clear();
    std::set_difference(contacts_.begin(), contacts_.end(), current_.begin(), current_.end(),
                        std::back_inserter(ended_));
    exits_.clear();
    std::merge(ended_.begin(), ended_.end(), pendingExits_.begin(), pendingExits_.end(),
               std::back_inserter(exits_));
    for (const Pair& p : exits_)
        events_.push_back({p, Hook::Exit});
    for (const Pair& p : current_) {
        const bool known = std::binary_search(contacts_.begin(), contacts_.end(), p);
        events_.push_back({p, known ? Hook::Stay : Hook::Enter});
    }
    // The new state is in place before any game code runs, so callbacks that switch colliders
    // off move the right contacts to the pending exits of the next step.
    contacts_.swap(current_);
    pendingExits_.clear();
    // Nothing a callback can do touches events_: removals and destruction wait for later.
    for (const Event& e : events_)
        Deliver(e);
}

void TriggerTracker::ColliderRemoved(const Collider& collider) {
    for (const Pair& p : contacts_)
        if (p.Involves(collider)) pendingExits_.push_back(p);
    std::erase_if(contacts_, [&](const Pair& p) { return p.Involves(collider); });
}

void TriggerTracker::ColliderDestroyed(Collider& collider) {
    ColliderRemoved(collider);
    // Taken over for the call: a callback may disable further colliders meanwhile.
    std::vector<Pair> mine = std::move(destroyedExits_);
    mine.clear();
    for (const Pair& p : pendingExits_)
        if (p.Involves(collider)) mine.push_back(p);
    if (mine.empty()) {
        destroyedExits_ = std::move(mine);
        return;
    }
    std::erase_if(pendingExits_, [&](const Pair& p) { return p.Involves(collider); });
    std::sort(mine.begin(), mine.end());
    for (const Pair& p : mine) {
        Collider& other = p.first == &collider ? *p.second : *p.first;
        Send(other, collider, Hook::Exit);
    }
    destroyedExits_ = std::move(mine);
}

void TriggerTracker::Clear() {
    contacts_.clear();
    pendingExits_.clear();
}

void TriggerTracker::Deliver(const Event& e) {
    Send(*e.pair.first, *e.pair.second, e.hook);
    Send(*e.pair.second, *e.pair.first, e.hook);
}

void TriggerTracker::Send(Collider& receiver, Collider& other, Hook hook) {
    GameObject& object = receiver.gameObject();
    if (object.destroyRequested()) return;
    // Index loop up to the count at the start: a hook may add components to the object.
    const size_t count = object.components().size();
    for (size_t k = 0; k < count && k < object.components().size(); ++k) {
        Component* c = object.components()[k].get();
        if (!c->isActiveAndEnabled()) continue;
        switch (hook) {
            case Hook::Enter:
                c->OnTriggerEnter(other);
                break;
            case Hook::Stay:
                c->OnTriggerStay(other);
                break;
            case Hook::Exit:
                c->OnTriggerExit(other);
                break;
        }
    }
}

}  // namespace ab
