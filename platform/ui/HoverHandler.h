#pragma once

namespace ab {

// A widget that reacts to the mouse resting over it (a tooltip, a highlight). While the mouse
// is over a widget's rectangle, and that widget (or one of its children) is the topmost thing
// hit there, the UiSystem has called OnPointerEnter once; OnPointerExit follows when the mouse
// moves off, leaves the window, or the widget is hidden. Touch has no hover.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter() = 0;
    virtual void OnPointerExit() = 0;
};

}  // namespace ab
