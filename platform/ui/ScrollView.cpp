/*
 * Scrolls tall content vertically inside a clipped view and keeps an optional scroll bar in step.
 * Wheel and focus changes move goal_, which Update glides scroll_ towards, whereas a drag sets
 * both at once. Layout then places the content and thumb from scroll_. Pointer and screen
 * rectangles are in window points and scrolling is in canvas units, so UnitsPerPoint converts
 * between them.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiSystem.h"

namespace ab {
namespace {
constexpr float kSettle = 0.25f;  // canvas units: close enough to stop gliding
}

float ScrollView::ViewHeight() const {
    const RectTransform* self = GetComponent<RectTransform>();
    return self ? self->rectSize().y : 0.f;
}

float ScrollView::maxScroll() const {
    const RectTransform* c = content.get();
    return c ? std::max(0.f, c->sizeDelta.y - ViewHeight()) : 0.f;
}

float ScrollView::UnitsPerPoint() const {
    const RectTransform* self = GetComponent<RectTransform>();
    const std::optional<UiRect> r = self ? self->ScreenRect() : std::nullopt;
    const float h = ViewHeight();
    // A view 600 units tall that covers 300 points gives 2 units per point.
    return r && r->height() > 0.f ? h / r->height() : 1.f;
}

void ScrollView::ScrollTo(float position, bool immediate) {
    goal_ = std::clamp(position, 0.f, maxScroll());
    if (immediate) {
        scroll_ = goal_;
        Layout();
    }
}

void ScrollView::Reveal(const RectTransform& widget, bool immediate) {
    const RectTransform* self = GetComponent<RectTransform>();
    const std::optional<UiRect> view = self ? self->ScreenRect() : std::nullopt;
    const std::optional<UiRect> w = widget.ScreenRect();
    if (!view || !w) return;
    const float k = UnitsPerPoint();
    const float margin = focusMargin / k;  // points
    // Screen y grows downwards; scrolling further shows what lies lower.
    float delta = 0.f;
    // Measured from where the widget is on screen now, so the result is added to scroll_, not
    // goal_. At 2 units per point and a margin of 16 units (8 points), a widget ending at 520 in a
    // view ending at 500 needs (520 + 8 - 500) * 2 = 56 units.
    if (w->min.y - margin < view->min.y)
        delta = (w->min.y - margin - view->min.y) * k;
    else if (w->max.y + margin > view->max.y)
        delta = (w->max.y + margin - view->max.y) * k;
    if (delta != 0.f) ScrollTo(scroll_ + delta, immediate);
}

void ScrollView::Start() {
    goal_ = scroll_ = std::clamp(scroll_, 0.f, maxScroll());
    Layout();
}

void ScrollView::Update() {
    goal_ = std::clamp(goal_, 0.f, maxScroll());  // the content or the view may have changed
    if (!dragging_) {
        const float k = 1.f - Mathf::Exp(-glideSpeed * Time::unscaledDeltaTime());
        scroll_ += (goal_ - scroll_) * k;
        if (std::abs(goal_ - scroll_) < kSettle) scroll_ = goal_;
    }
    // Needed during a drag too, when the glide is skipped but the content may have become shorter.
    scroll_ = std::clamp(scroll_, 0.f, maxScroll());
    Layout();
}

void ScrollView::LateUpdate() {
    // Follow the keyboard's and controller's focus when it moves onto a button in here.
    const UiSystem* ui = engine().Service<UiSystem>();
    FocusGroup* top = ui ? ui->TopFocusGroup() : nullptr;
    Button* focused = top && top->showsFocus() ? top->focused() : nullptr;
    const RectTransform* c = content.get();
    // Acts only when the focus changes, so a player can scroll away from a focused button without
    // being pulled back.
    if (focused != lastFocus_.get()) {
        lastFocus_ = focused;
        if (focused && c && focused->transform().IsChildOf(c->transform()))
            if (const RectTransform* r = focused->GetComponent<RectTransform>()) Reveal(*r);
    }
}

void ScrollView::OnPointerDown(const PointerEventData&) {
    dragging_ = true;
    dragStart_ = scroll_;
}

void ScrollView::OnPointerMove(const PointerEventData& e) {
    if (!dragging_) return;
    // Dragging up brings what lies below into view.
    scroll_ = std::clamp(dragStart_ + (e.pressPosition.y - e.position.y) * UnitsPerPoint(), 0.f,
                         maxScroll());
    // The goal moves along, otherwise the view would glide back to the old one after release.
    goal_ = scroll_;
    Layout();
}

void ScrollView::OnPointerUp(const PointerEventData& e, bool) {
    OnPointerMove(e);
    dragging_ = false;
}

bool ScrollView::OnScroll(float notches) {
    // With nothing to scroll, the wheel is left to the widgets above.
    if (maxScroll() <= 0.f) return false;
    // Counts from goal_, so quick notches add up while the view is still gliding.
    ScrollTo(goal_ - notches * wheelStep);
    return true;
}

void ScrollView::FitHeight() {
    RectTransform* self = GetComponent<RectTransform>();
    const RectTransform* c = content.get();
    const Transform* parent = transform().parent();
    const RectTransform* p = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    if (footRoom < 0.f || !self || !c || !p) return;
    // With y at -80 the top is 80; a parent 720 tall and footRoom 40 leave 600. Content of 900
    // then gets a view of 600, and content of 300 a view of 300.
    const float top = -self->anchoredPosition.y;  // below the parent's top edge
    const float room = std::max(0.f, p->rectSize().y - top - footRoom);
    self->sizeDelta.y = std::min(c->sizeDelta.y, room);
}

void ScrollView::Layout() {
    RectTransform* self = GetComponent<RectTransform>();
    RectTransform* c = content.get();
    if (!self || !c) return;
    // Comes first because maxScroll and the thumb depend on the view height set here.
    FitHeight();
    self->clipChildren = true;
    c->anchorMin = Vec2{0.f, 1.f};
    c->anchorMax = Vec2{1.f, 1.f};
    c->pivot = Vec2{0.5f, 1.f};
    // With the pivot at the top, a positive y lifts the content by scroll_ and uncovers what lies
    // lower.
    c->anchoredPosition = Vec2{c->anchoredPosition.x, scroll_};
    RectTransform* bar = track.get();
    RectTransform* t = thumb.get();
    if (!bar || !t) return;
    const float view = ViewHeight();
    // At least 1, so empty content does not cause a division by zero.
    const float total = std::max(c->sizeDelta.y, 1.f);
    const bool needed = maxScroll() > 0.f;
    if (bar->gameObject().activeSelf() != needed) bar->gameObject().SetActive(needed);
    if (!needed) return;
    const float shown = std::clamp(view / total, 0.f, 1.f);
    const float from = scroll_ / total;  // the share of the content above the view
    // Anchors count from the bottom. A view of 300 on content of 1200, scrolled by 600, shows 0.25
    // from 0.5 down, so the thumb spans 0.25 to 0.5 of the track.
    t->anchorMin = Vec2{0.f, 1.f - from - shown};
    t->anchorMax = Vec2{1.f, 1.f - from};
    t->sizeDelta = Vec2{0.f};
    t->anchoredPosition = Vec2{0.f};
}

}  // namespace ab
