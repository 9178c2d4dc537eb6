/*
 * Converts between corner offsets and the stored position and size, and finds a widget's place by
 * having UiLayout walk its parents on every call, so changed anchors count at once.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiLayout.h"

namespace ab {

void RectTransform::Stretch(Vec2 insetMin, Vec2 insetMax) {
    anchorMin = Vec2{0.f};
    anchorMax = Vec2{1.f};
    SetOffsets(insetMin, -insetMax);
}

void RectTransform::SetOffsets(Vec2 offMin, Vec2 offMax) {
    sizeDelta = offMax - offMin;
    // With offsets 10 and -10 and pivot 0.5, sizeDelta is -20 and the position 10 - 10 = 0.
    anchoredPosition = offMin + sizeDelta * pivot;
}

Canvas* RectTransform::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

std::optional<UiRect> RectTransform::ScreenRect() const {
    const Canvas* c = nullptr;
    const std::optional<LayoutFrame> f = UiLayout::FrameOf(*this, &c);
    if (!f || !f->visible) return std::nullopt;
    return UiLayout::ToScreen(*c, *f);
}

Vec2 RectTransform::rectSize() const {
    const std::optional<LayoutFrame> f = UiLayout::FrameOf(*this, nullptr);
    return f ? f->unscaledSize() : Vec2{0};
}

}  // namespace ab
