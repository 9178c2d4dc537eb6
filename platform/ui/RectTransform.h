#pragma once

#include <optional>

#include "platform/core/Mathf.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiRect.h"

namespace ab {

class Canvas;

// The layout of a widget inside its parent's rectangle, in canvas units with y up (0, 0 is the
// parent's bottom-left corner; anchors and pivot are fractions 0..1 of the parent / own size):
//   anchor points  = parent.min + anchorMin * parent.size, parent.min + anchorMax * parent.size
//   size           = (anchorMax - anchorMin) * parent.size + sizeDelta
//   pivot position = lerp(anchor points, pivot) + anchoredPosition
// So equal anchors give a fixed-size widget at an offset from one parent point, and anchors
// (0, 0)..(1, 1) with sizeDelta 0 fill the parent. The object's local scale (x, y) scales the
// widget and its children about the pivot.
//
// The parent rectangle is the parent object's RectTransform; without one (a widget directly
// under the canvas, or under a plain holder object) it is the whole canvas, or on a world-space
// canvas the point the object's world position projects to.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0.f};
    Vec2 sizeDelta{100.f, 100.f};
    // Children are drawn and hit only inside this rectangle (scroll views, masks).
    bool clipChildren = false;

    RectTransform() = default;
    // A fixed-size widget of `size` centred `position` away from the parent's anchor point.
    RectTransform(Vec2 anchor, Vec2 position, Vec2 size)
        : anchorMin(anchor), anchorMax(anchor), anchoredPosition(position), sizeDelta(size) {}

    // Fill the parent with the given insets (left/bottom, right/top; positive shrinks).
    void Stretch(Vec2 insetMin = Vec2{0}, Vec2 insetMax = Vec2{0});
    // The corner offsets from the anchor points, as an editor would show them.
    Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 offsetMax() const { return anchoredPosition + sizeDelta * (Vec2{1.f} - pivot); }
    void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);

    // The canvas above this widget (nearest), or nullptr.
    Canvas* canvas() const;
    // Where the widget is on the screen now; none when it is under no canvas or (world space)
    // behind the camera.
    std::optional<UiRect> ScreenRect() const;
    // The widget's own size in its own units (before scale); zero when under no canvas.
    Vec2 rectSize() const;
};

}  // namespace ab
