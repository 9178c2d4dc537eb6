/*
 * Computes widget rectangles by starting from a root frame and applying ChildFrame once per level
 * down to the widget. The root is the whole canvas in screen space, or a single projected point in
 * world space. Scale, visibility and depth pass from frame to frame, and ToScreen turns the result
 * into window points at the end.
 */
#include "platform/ui/UiLayout.h"

#include <algorithm>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace ab {

Vec2 LayoutFrame::unscaledSize() const {
    const Vec2 size = max - min;
    // A scale of zero on an axis gives size 0 there instead of a division by zero.
    return Vec2{scale.x != 0.f ? size.x / scale.x : 0.f, scale.y != 0.f ? size.y / scale.y : 0.f};
}

LayoutFrame UiLayout::CanvasFrame(const Canvas& canvas) {
    LayoutFrame f;
    f.max = canvas.canvasSize();
    return f;
}

LayoutFrame UiLayout::RootFrame(const Canvas& canvas, const RectTransform& widget,
                                const std::function<Vec3(const Vec3&)>* projector) {
    if (canvas.renderMode == Canvas::RenderMode::ScreenSpace) return CanvasFrame(canvas);
    LayoutFrame f;
    // A null projector pointer means the canvas's own projection; a pointer to an empty function
    // gives no point and so a hidden frame.
    const std::optional<Vec3> vp =
        projector ? (*projector ? std::optional<Vec3>((*projector)(widget.transform().position()))
                                : std::nullopt)
                  : canvas.ProjectToViewport(widget.transform().position());
    // The hidden flag is copied by ChildFrame, so everything below this widget is hidden too.
    if (!vp || vp->z <= 0.f) {
        f.visible = false;
        return f;
    }
    const Vec2 size = canvas.canvasSize();
    // The frame has no size, so anchors have no effect here and the widget's size comes from
    // sizeDelta alone.
    f.min = f.max = Vec2{vp->x * size.x, vp->y * size.y};
    f.depth = vp->z;
    // Holder objects between the canvas and a pinned widget may scale it; the canvas
    // object's own scale (world units) does not apply to canvas units.
    for (const Transform* t = widget.transform().parent();
         t && &t->gameObject() != &canvas.gameObject(); t = t->parent())
        f.scale *= Vec2{t->localScale().x, t->localScale().y};
    return f;
}

// Anchors and offsets are worked out in the parent's unscaled units and scaled afterwards. In a
// 200 x 100 parent, centred anchors and pivot, position 10, 0 and size 40 x 20 put the pivot at
// 110, 50 and the box at 90, 40 to 130, 60. A local scale of 2 keeps that pivot and gives 70, 30
// to 150, 70.
LayoutFrame UiLayout::ChildFrame(const LayoutFrame& parent, const RectTransform& w) {
    const Vec2 psize = parent.unscaledSize();
    const Vec2 aMin = w.anchorMin * psize;
    const Vec2 aMax = w.anchorMax * psize;
    const Vec2 size = (w.anchorMax - w.anchorMin) * psize + w.sizeDelta;
    const Vec2 pivotLocal = aMin + (aMax - aMin) * w.pivot + w.anchoredPosition;
    const Vec3& ls = w.transform().localScale();
    LayoutFrame f;
    f.scale = parent.scale * Vec2{ls.x, ls.y};
    f.visible = parent.visible;
    f.depth = parent.depth;
    const Vec2 pivotCanvas = parent.min + pivotLocal * parent.scale;
    const Vec2 a = pivotCanvas - w.pivot * size * f.scale;
    const Vec2 b = a + size * f.scale;
    f.min = glm::min(a, b);  // a negative scale mirrors
    f.max = glm::max(a, b);
    return f;
}

bool UiLayout::IsTopLevel(const RectTransform& widget, const Canvas& canvas) {
    const Transform* parent = widget.transform().parent();
    // A widget with no parent counts as top level, so ChainFrame can use the parent and its
    // RectTransform unchecked once this returns false.
    if (!parent || &parent->gameObject() == &canvas.gameObject()) return true;
    return parent->gameObject().GetComponent<RectTransform>() == nullptr;
}

std::optional<LayoutFrame> UiLayout::FrameOf(const RectTransform& widget, const Canvas** out) {
    const Canvas* canvas = widget.gameObject().GetComponentInParent<Canvas>();
    // Written even when no canvas is found, so the caller then gets null along with the empty
    // result.
    if (out) *out = canvas;
    if (!canvas) return std::nullopt;
    // On the canvas object itself, the anchors and size are ignored and the frame is the full
    // canvas.
    if (&widget.gameObject() == &canvas->gameObject()) return CanvasFrame(*canvas);
    return ChainFrame(widget, *canvas);
}

LayoutFrame UiLayout::ChainFrame(const RectTransform& widget, const Canvas& canvas) {
    // From the top-level widget down, one call per level (UI trees are shallow).
    if (IsTopLevel(widget, canvas)) return ChildFrame(RootFrame(canvas, widget), widget);
    const auto* parent = widget.transform().parent()->gameObject().GetComponent<RectTransform>();
    return ChildFrame(ChainFrame(*parent, canvas), widget);
}

UiRect UiLayout::ToScreen(const Canvas& canvas, const LayoutFrame& f) {
    const float k = canvas.scaleFactor();
    const float h = canvas.screenSize().y;
    // Flipping y swaps the edges, so the frame's top gives the smaller y. With factor 2 and height
    // 600, y from 10 to 60 becomes 480 to 580.
    return UiRect{{f.min.x * k, h - f.max.y * k}, {f.max.x * k, h - f.min.y * k}};
}

}  // namespace ab
