/*
 * Slides a row of equally wide pages sideways and settles it on a whole page. The position is kept
 * in pages: a drag writes scroll_ directly, while a release, a cancel or GoToScreen only picks
 * target_, and Update then eases scroll_ towards it. Layout turns scroll_ into the content's
 * offset, so it has to run after scroll_ changes.
 */
#include "platform/ui/PagingScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"

namespace ab {

int PagingScrollView::pageCount() const {
    const RectTransform* c = content.get();
    if (!c) return 0;
    int n = 0;
    for (const Transform* child : c->transform().children())
        if (child->gameObject().activeSelf()) ++n;
    return n;
}

// With no pages the upper bound stays 0, because std::clamp is undefined when its upper bound is
// below the lower one.
int PagingScrollView::Clamp(int page) const {
    return std::clamp(page, 0, std::max(0, pageCount() - 1));
}

void PagingScrollView::SetTarget(int page) {
    page = Clamp(page);
    // Set even when the page stays the same, so that Start does not replace an early GoToScreen(0)
    // with startingPage.
    targetSet_ = true;
    if (page == target_) return;
    target_ = page;
    if (onPageChanged) onPageChanged(target_);
}

void PagingScrollView::GoToScreen(int page) {
    dragging_ = false;
    SetTarget(page);
}

void PagingScrollView::SetPageImmediate(int page) {
    GoToScreen(page);
    // Reads target_ rather than `page`, since SetTarget has clamped it.
    scroll_ = static_cast<float>(target_);
    Layout();
}

void PagingScrollView::Start() {
    if (!targetSet_) {
        target_ = Clamp(startingPage);
        targetSet_ = true;
    }
    scroll_ = static_cast<float>(target_);
    Layout();
}

void PagingScrollView::Update() {
    target_ = Clamp(target_);  // pages may have been hidden
    if (!dragging_) {
        const float goal = static_cast<float>(target_);
        // The share of the gap closed this frame. At snapSpeed 12 and a 1/60 s frame it is 1 -
        // exp(-0.2), about 0.18.
        const float k = 1.f - Mathf::Exp(-snapSpeed * Time::deltaTime());
        scroll_ += (goal - scroll_) * k;
        if (std::abs(goal - scroll_) < kSnapEpsilon) scroll_ = goal;
    }
    Layout();
}

float PagingScrollView::PageWidthOnScreen() const {
    const RectTransform* rt = GetComponent<RectTransform>();
    const auto rect = rt ? rt->ScreenRect() : std::nullopt;
    return rect ? rect->width() : 0.f;
}

void PagingScrollView::OnPointerDown(const PointerEventData&) {
    dragging_ = true;
    dragStartScroll_ = scroll_;
}

void PagingScrollView::OnPointerMove(const PointerEventData& e) {
    const float w = PageWidthOnScreen();
    if (!dragging_ || w <= 0.f) return;
    const float maxScroll = static_cast<float>(std::max(0, pageCount() - 1));
    // Dragging to the left brings the next page in.
    scroll_ = std::clamp(dragStartScroll_ + (e.pressPosition.x - e.position.x) / w, 0.f, maxScroll);
    Layout();
}

void PagingScrollView::OnPointerUp(const PointerEventData& e, bool) {
    // Takes in the release position first, so the travel measured below includes the last
    // movement.
    OnPointerMove(e);
    dragging_ = false;
    const int from = static_cast<int>(std::lround(dragStartScroll_));
    const float travelled = scroll_ - dragStartScroll_;
    int page = static_cast<int>(std::lround(scroll_));
    // A drag from page 1 to 1.3 rounds back to 1, but 0.3 passes the threshold of 0.2, so page 2
    // is chosen. At 1.6 rounding already gives 2 and no step is added.
    if (page == from && std::abs(travelled) >= swipeThreshold) page += travelled > 0.f ? 1 : -1;
    SetTarget(page);
}

void PagingScrollView::OnPointerCancel() {
    dragging_ = false;
    SetTarget(static_cast<int>(std::lround(scroll_)));
}

void PagingScrollView::Layout() {
    RectTransform* self = GetComponent<RectTransform>();
    RectTransform* c = content.get();
    if (!self || !c) return;
    self->clipChildren = true;
    const Vec2 size = self->rectSize();
    c->Stretch();
    c->anchoredPosition = Vec2{-scroll_ * size.x, 0.f};
    int i = 0;
    for (Transform* child : c->transform().children()) {
        // Hidden pages take no slot, which keeps the indices in step with pageCount.
        if (!child->gameObject().activeSelf()) continue;
        RectTransform* page = child->gameObject().GetComponent<RectTransform>();
        if (!page) page = child->gameObject().AddComponent<RectTransform>();
        page->anchorMin = Vec2{0.f, 0.f};
        page->anchorMax = Vec2{0.f, 1.f};
        page->pivot = Vec2{0.f, 0.5f};
        page->sizeDelta = Vec2{size.x, 0.f};
        page->anchoredPosition = Vec2{static_cast<float>(i) * size.x, 0.f};
        ++i;
    }
}

}  // namespace ab
