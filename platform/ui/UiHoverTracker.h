#pragma once

#include <optional>
#include <vector>

#include "platform/core/Mathf.h"
#include "platform/scene/Ref.h"

namespace ab {

class Component;
class UiSystem;

// Which HoverHandlers the mouse is over: every enabled one on the topmost hit object under the
// mouse and on that object's ancestors up to its canvas. Each UiSystem input phase it tells the
// ones the mouse left (OnPointerExit, also a widget that was hidden or destroyed is dropped),
// then the ones it reached (OnPointerEnter).
class UiHoverTracker {
public:
    void Update(const UiSystem& ui, const std::optional<Vec2>& mouse);
    // Every hovered widget is told it was left (the input went away).
    void Clear();
    size_t hoveredCount() const { return hovered_.size(); }

private:
    std::vector<Ref<Component>> hovered_;
};

}  // namespace ab
