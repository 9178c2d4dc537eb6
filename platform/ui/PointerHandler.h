#pragma once

#include <cstdint>

#include "platform/core/Mathf.h"

namespace ab {

// One pointer as a widget sees it, in window points (see UiRect).
struct PointerEventData {
    std::int64_t pointerId = 0;
    Vec2 position{0};       // now
    Vec2 pressPosition{0};  // where it went down
};

// A widget that takes pointers (buttons, the joystick, sliders, input fields, scroll views).
// The UiSystem sends a pointer that goes down on the widget (or on a graphic below it in the
// hierarchy) to the nearest such widget that accepts pointers, and keeps sending it there until
// it goes up. When the pointer travels beyond a small distance and the widget does not handle
// drags, the pointer moves on to the nearest widget above it that does (a press on a zone card
// that turns into a swipe scrolls the page view, and the card's button does not click).
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    // False while the widget ignores pointers (not interactable, disabled).
    virtual bool AcceptsPointer() const = 0;
    virtual bool HandlesDrag() const { return false; }

    virtual void OnPointerDown(const PointerEventData& /*e*/) {}
    virtual void OnPointerMove(const PointerEventData& /*e*/) {}
    // `over`: the pointer went up over this widget (it is still the topmost hit there).
    virtual void OnPointerUp(const PointerEventData& /*e*/, bool /*over*/) {}
    // The pointer was taken away (passed to a dragging widget, the window lost focus, the
    // widget was hidden).
    virtual void OnPointerCancel() {}
    // The mouse wheel turned `notches` (positive: away from the user) over this widget or one
    // below it in the hierarchy. True when it scrolled; otherwise it goes on to the widgets
    // above.
    virtual bool OnScroll(float /*notches*/) { return false; }
};

}  // namespace ab
