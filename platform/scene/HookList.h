#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ab {

class Component;

// The components of one per-step hook (FixedUpdate, Update or LateUpdate), in the order they
// were created, each with a flag saying it may be ready to run: set when it becomes active and
// enabled (or awakes so), cleared when it stops being so. A walk reads the flags side by side
// and touches only the flagged components, so a frame costs little for the many pooled,
// inactive objects of a crowded arena (a flagged one is still checked in full before it runs).
// The flags live beside the list, not in the components, and every component knows its slot.
class HookList {
public:
    enum Kind : std::uint8_t { kFixed = 0, kUpdate = 1, kLate = 2, kKinds = 3 };

    explicit HookList(Kind kind) : kind_(kind) {}

    void Add(Component* c);  // at the end, not flagged
    void SetLive(Component* c, bool live);
    // Drops the removed (destroyed) components; the others keep their order.
    void Compact();
    size_t size() const { return items_.size(); }

    // Calls fn(Component*) for each flagged component among the first size() listed at entry
    // (one added by a hook waits for the next walk), in order. A hook may flag or unflag any.
    template <typename Fn>
    void ForEachLive(Fn&& fn) const {
        const size_t count = items_.size();
        for (size_t i = 0; i < count; ++i)
            if (live_[i]) fn(items_[i]);
    }

private:
    std::vector<Component*> items_;
    std::vector<std::uint8_t> live_;  // beside items_
    Kind kind_;
};

}  // namespace ab
