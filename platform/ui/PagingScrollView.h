#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace ab {

// A horizontal row of pages, one page as wide as the view, swiped one at a time (the league
// map's zone cards). The active children of `content` are the pages in order; the view sizes
// and places them and clips them to its rectangle.
//
// A drag moves the row with the pointer (never past the first or last page). On release the
// row snaps to a page: the next or previous one when the drag travelled at least
// swipeThreshold of a page width, else the nearest. The snap glides there (exponentially, at
// snapSpeed per second of game time). CurrentPage is the page snapped to; GoToScreen glides to
// a page, and onPageChanged reports every change of CurrentPage.
//
// When the view starts it shows startingPage at once, unless GoToScreen was called before.
class PagingScrollView : public Component, public PointerHandler {
public:
    Ref<RectTransform> content;
    int startingPage = 0;
    float swipeThreshold = 0.2f;  // fraction of a page width
    float snapSpeed = 12.f;       // 1 / seconds
    std::function<void(int)> onPageChanged;

    int pageCount() const;
    int CurrentPage() const { return target_; }
    // Glides to `page` (clamped to the pages there are).
    void GoToScreen(int page);
    // Shows `page` at once.
    void SetPageImmediate(int page);
    // Where the row is, in pages (0 = first page in view; 1.5 = halfway between 2nd and 3rd).
    float scrollPosition() const { return scroll_; }

    void Start() override;
    void Update() override;

    bool AcceptsPointer() const override { return isActiveAndEnabled(); }
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerMove(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e, bool over) override;
    void OnPointerCancel() override;

private:
    static constexpr float kSnapEpsilon = 1e-3f;  // pages

    int Clamp(int page) const;
    void SetTarget(int page);
    float PageWidthOnScreen() const;
    void Layout();

    float scroll_ = 0.f;
    int target_ = 0;
    bool targetSet_ = false;
    bool dragging_ = false;
    float dragStartScroll_ = 0.f;
};

}  // namespace ab
