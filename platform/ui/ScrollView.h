#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace ab {

class Button;

// A vertical view onto content taller than itself (the character and weapon cards). The view
// clips `content`, a child laid along the view's top edge (anchors (0, 1)..(1, 1), pivot at its
// top) and as tall as its sizeDelta.y says, and slides it up and down:
//   drag     the content follows the pointer (a press on a card that turns into a drag
//            scrolls the view, and the card does not click)
//   wheel    each notch over the view scrolls wheelStep canvas units
//   focus    when the keyboard or a controller moves the focus onto a button inside the
//            content (arrows, the left stick, Tab), the view glides just far enough to show it
//            whole, with `focusMargin` to spare
// The position (canvas units of content above the view's top) stays within 0..maxScroll().
// `thumb` (optional) is a bar inside `track` that shows the part in view; the track hides
// while everything fits.
//
// With `footRoom` set (0 or more), a view hung from its parent's top edge (anchors and pivot
// at the top) is as tall as its content, but ends no nearer than footRoom canvas units to its
// parent's foot: a grid that fits shows whole, one that does not scrolls.
class ScrollView : public Component, public PointerHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> track;  // may be none
    Ref<RectTransform> thumb;  // a child of track
    float wheelStep = 160.f;   // canvas units per notch
    float focusMargin = 16.f;  // canvas units kept around a focused button
    float glideSpeed = 14.f;   // 1 / seconds towards a wheel or focus goal
    float footRoom = -1.f;     // canvas units; negative: the view keeps the height it was given

    float scrollPosition() const { return scroll_; }
    float maxScroll() const;
    // Glides to `position` (clamped); `immediate` jumps.
    void ScrollTo(float position, bool immediate = false);
    // Scrolls so `widget` (inside the content) is in view with the margin.
    void Reveal(const RectTransform& widget, bool immediate = false);

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    bool AcceptsPointer() const override { return isActiveAndEnabled(); }
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerMove(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e, bool over) override;
    void OnPointerCancel() override { dragging_ = false; }
    bool OnScroll(float notches) override;

private:
    float ViewHeight() const;
    float UnitsPerPoint() const;
    void FitHeight();
    void Layout();

    float scroll_ = 0.f;
    float goal_ = 0.f;
    bool dragging_ = false;
    float dragStart_ = 0.f;
    Ref<Button> lastFocus_;
};

}  // namespace ab
