#pragma once

#include <functional>
#include <optional>

#include "platform/core/Mathf.h"
#include "platform/ui/UiRect.h"

namespace ab {

class Canvas;
class RectTransform;

// The geometry of a widget: its rectangle in canvas units (y up, after scale) and the scale
// its children inherit. The painter, the hit tester and RectTransform::ScreenRect all walk the
// same frames, so what is drawn is what is hit.
struct LayoutFrame {
    Vec2 min{0};
    Vec2 max{0};
    Vec2 scale{1};
    bool visible = true;  // false behind a world-space camera
    float depth = 0;      // world space: distance from the camera

    Vec2 unscaledSize() const;  // the size in the widget's own units
};

class UiLayout {
public:
    // The whole canvas (screen space) as the parent of its top-level widgets.
    static LayoutFrame CanvasFrame(const Canvas& canvas);
    // The parent frame of a top-level widget: the canvas, or its projected world point
    // (through `projector` when given, else the canvas's current one).
    static LayoutFrame RootFrame(const Canvas& canvas, const RectTransform& widget,
                                 const std::function<Vec3(const Vec3&)>* projector = nullptr);
    // A widget inside its parent's frame.
    static LayoutFrame ChildFrame(const LayoutFrame& parent, const RectTransform& widget);
    // The frame of any widget, walking up to its canvas; none when it has no canvas.
    static std::optional<LayoutFrame> FrameOf(const RectTransform& widget, const Canvas** canvas);
    // The frame of a widget below `canvas` (not the canvas itself), through its parents.
    static LayoutFrame ChainFrame(const RectTransform& widget, const Canvas& canvas);
    // True when `widget` lays out against the root (its parent object has no RectTransform
    // or is the canvas object).
    static bool IsTopLevel(const RectTransform& widget, const Canvas& canvas);

    // Canvas units -> window points.
    static UiRect ToScreen(const Canvas& canvas, const LayoutFrame& frame);
};

}  // namespace ab
