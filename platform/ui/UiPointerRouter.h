#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/input/PointerEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class PointerHandler;
class UiSystem;

// Keeps track of which widget holds which pointer (mouse or finger) from down to up, and hands
// a pointer that starts dragging to the scroll view above a button (see PointerHandler). A
// finger reaches small buttons a little beyond their edges (UiSystem::minTouchTarget).
class UiPointerRouter {
public:
    explicit UiPointerRouter(UiSystem& ui) : ui_(ui) {}

    void Handle(const PointerEvent& event);
    // Cancels pointers held by widgets that were destroyed, hidden or disabled.
    void DropStale();
    void CancelAll();
    size_t heldCount() const { return captures_.size(); }

private:
    struct Capture {
        std::int64_t id;
        Ref<Component> handler;
        Vec2 press;
        bool dragging;
    };
    Capture* Find(std::int64_t id);
    void Erase(std::int64_t id);
    // The widget under the pointer: a finger's reach is wider (UiSystem::FingerHandlerAt).
    std::pair<Component*, PointerHandler*> At(const PointerEvent& ev) const;

    UiSystem& ui_;
    std::vector<Capture> captures_;
};

}  // namespace ab
