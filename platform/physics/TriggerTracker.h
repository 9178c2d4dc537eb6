#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ab {

class Collider;
class ColliderRegistry;

// Trigger contacts and their callbacks.
//
// A pair of registered colliders is in contact when their shapes overlap (touching counts), at
// least one of them is a trigger, at least one belongs to an enabled Rigidbody (on its object or
// an ancestor, kinematic or not: a sensor child of a combatant counts), and they do not belong
// to the same body. Each physics step, after the bodies moved, the contacts are found again and
// compared with the previous step's:
//   1. OnTriggerExit for every contact that ended (including those whose collider left the world
//      since the last step: disabled, or its object deactivated), then
//   2. OnTriggerEnter for new contacts and OnTriggerStay for continuing ones,
// each group in pair order: pairs sorted by the lower, then the higher collider creation order.
// For each pair the object of the earlier collider hears first (with the other collider as the
// argument), then the other object. A callback goes to every component of the object owning the
// collider, in component order, that is enabled on an active object not being destroyed.
//
// A collider that leaves the world ends its contacts: the exits come with the next step's
// callbacks (a collider disabled and enabled again in between gets Exit, then Enter). If the
// collider is destroyed before that step, its exits are delivered while it is removed at the end
// of the frame, to the other object only. Callbacks may enable, disable or destroy colliders;
// such changes count from the next step (the events of this step are all delivered).
class TriggerTracker {
public:
    // Every list starts with room for a crowded arena's contacts (kContactRoom pairs), so a
    // steady step never grows one when more triggers touch at once than ever before.
    static constexpr size_t kContactRoom = 256;
    TriggerTracker();

    void Step(ColliderRegistry& registry);
    void ColliderRemoved(const Collider& collider);
    void ColliderDestroyed(Collider& collider);
    void Clear();
    size_t contactCount() const { return contacts_.size(); }

private:
    struct Pair {
        Collider* first;  // the lower creation order
        Collider* second;
        std::uint64_t firstOrder, secondOrder;
        bool operator<(const Pair& o) const {
            return firstOrder != o.firstOrder ? firstOrder < o.firstOrder
                                              : secondOrder < o.secondOrder;
        }
        bool operator==(const Pair& o) const {
            return firstOrder == o.firstOrder && secondOrder == o.secondOrder;
        }
        bool Involves(const Collider& c) const { return first == &c || second == &c; }
    };
    enum class Hook { Enter, Stay, Exit };
    struct Event {
        Pair pair;
        Hook hook;
    };

    void FindContacts(ColliderRegistry& registry);
    static void Deliver(const Event& e);
    static void Send(Collider& receiver, Collider& other, Hook hook);

    std::vector<Pair> contacts_;        // previous step's, sorted
    std::vector<Pair> pendingExits_;    // ended by a collider leaving the world
    std::vector<Pair> current_;         // scratch
    std::vector<Pair> ended_;           // scratch
    std::vector<Pair> exits_;           // scratch
    std::vector<Event> events_;         // scratch
    std::vector<int> candidates_;       // scratch
    std::vector<int> triggers_;         // scratch: registered triggers, creation order
    std::vector<Pair> destroyedExits_;  // scratch of ColliderDestroyed
};

}  // namespace ab
