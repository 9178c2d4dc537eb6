/*
 * Stores each component's index in the component itself, so SetLive can write one flag without a
 * search, while Add and Compact keep those indexes current.
 */
#include "platform/scene/HookList.h"

#include <cassert>

#include "platform/scene/Component.h"

namespace ab {

void HookList::Add(Component* c) {
    c->hookSlots_[kind_] = static_cast<std::uint32_t>(items_.size());
    items_.push_back(c);
    live_.push_back(0);
}

void HookList::SetLive(Component* c, bool live) {
    const std::uint32_t slot = c->hookSlots_[kind_];
    if (slot == Component::kNoHookSlot) return;  // not one of this hook's components
    assert(slot < items_.size() && items_[slot] == c && "hook slot out of date");
    live_[slot] = live ? 1 : 0;
}

void HookList::Compact() {
    size_t keep = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        Component* c = items_[i];
        if (c->destroyed_) continue;
        // Survivors slide down with their flags: when the middle of three is destroyed, slot 2
        // becomes slot 1.
        c->hookSlots_[kind_] = static_cast<std::uint32_t>(keep);
        items_[keep] = c;
        live_[keep] = live_[i];
        ++keep;
    }
    items_.resize(keep);
    live_.resize(keep);
}

}  // namespace ab
