/*
 * Stretches a widget over the whole canvas, even when its parent covers less, by pushing its edges
 * out from the parent's.
 */
#include "platform/ui/ScreenFill.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"

namespace ab {

void ScreenFill::Fit() {
    RectTransform* self = GetComponent<RectTransform>();
    const Transform* parent = transform().parent();
    const RectTransform* p = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    if (!self) return;
    self->anchorMin = Vec2{0.f};
    self->anchorMax = Vec2{1.f};
    self->pivot = Vec2{0.5f};
    const Canvas* canvas = nullptr;
    const std::optional<LayoutFrame> frame = p ? UiLayout::FrameOf(*p, &canvas) : std::nullopt;
    // Without a usable frame, or with a zero scale to divide by, the widget just fills its parent.
    if (!frame || !canvas || frame->scale.x == 0.f || frame->scale.y == 0.f) {
        self->Stretch();
        return;
    }
    // The parent's edges in its own units, out to the canvas's.
    const LayoutFrame whole = UiLayout::CanvasFrame(*canvas);
    // With the parent's left edge at 100 and scale 2, the left offset is -50 parent units.
    self->SetOffsets((whole.min - frame->min) / frame->scale,
                     (whole.max - frame->max) / frame->scale);
}

}  // namespace ab
