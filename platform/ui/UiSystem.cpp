/*
 * Owns the per-frame work of the interface: finding what lies under a point, passing input on, and
 * painting. Canvases, focus groups and control routers sit in lists of weak entries that are
 * checked for life and enabled state when walked. Hit tests flatten the screen-space canvases into
 * nodes and search them from the top, then climb the parents to a widget that accepts the pointer.
 * PollInput runs pointers, hover, wheel, text field, focus group and routers in that order,
 * because each step can change who may receive the next. Draw paints the same kind of node list
 * forwards.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/input/InputSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/BuiltinSprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ControlsRouter.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPainter.h"

namespace ab {
namespace {

// A second registration of the same object changes nothing, so it is never walked twice in a
// frame.
template <typename T>
void AddUnique(std::vector<Ref<T>>& list, T* item) {
    for (const Ref<T>& r : list)
        if (r.get() == item) return;
    list.emplace_back(item);
}

// Also prunes entries whose object is already gone, so the lists do not gather dead refs.
template <typename T>
void Remove(std::vector<Ref<T>>& list, T* item) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [item](const Ref<T>& r) { return !r || r.get() == item; }),
               list.end());
}

// The focus ring: a white band inside a dark one, a little off the button's edge, so it shows
// on a gold button as on a dark panel.
constexpr float kFocusGap = 3.f;   // points between the button and the ring
constexpr float kFocusBand = 4.f;  // the white band
constexpr float kFocusEdge = 3.f;  // the dark band around it
constexpr Color kFocusColor{1.f, 1.f, 1.f, 1.f};
constexpr Color kFocusEdgeColor{0.03f, 0.03f, 0.08f, 0.92f};
constexpr float kFocusRounding = 12.f;  // the white band's inner corners

}  // namespace

// A pointer widget counts even while it refuses pointers: it still stops the hit search, so
// widgets drawn beneath it are not reached, and HandlerAt looks further up its parents instead.
bool UiSystem::IsHitTarget(const GameObject& obj) {
    for (const auto& c : obj.components()) {
        if (!c->enabled()) continue;
        if (const auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->raycastTarget)
            return true;
        if (dynamic_cast<const PointerHandler*>(c.get())) return true;
    }
    return false;
}

namespace {

// The first matching component in the object's order wins. With needDrag set, a handler that takes
// presses but no drags is passed over.
std::pair<Component*, PointerHandler*> AcceptingHandlerOn(const GameObject& obj, bool needDrag) {
    for (const auto& c : obj.components()) {
        auto* h = dynamic_cast<PointerHandler*>(c.get());
        if (h && c->isActiveAndEnabled() && h->AcceptsPointer() && (!needDrag || h->HandlesDrag()))
            return {c.get(), h};
    }
    return {nullptr, nullptr};
}

}  // namespace

UiSystem::UiSystem(InputSystem* input) : input_(input), pointers_(*this) {
    BuiltinSprites::RegisterAll(sprites_);
}

UiSystem::~UiSystem() = default;

Vec2 UiSystem::screenSize() const {
    // The override wins over the input state; 1280 by 720 is used when there is neither.
    if (screenOverride_) return *screenOverride_;
    return input_ ? input_->state().screenSize() : Vec2{1280.f, 720.f};
}

void UiSystem::Register(Canvas* canvas) {
    AddUnique(canvases_, canvas);
}
void UiSystem::Unregister(Canvas* canvas) {
    Remove(canvases_, canvas);
}
void UiSystem::Register(ControlsRouter* router) {
    AddUnique(routers_, router);
}
void UiSystem::Unregister(ControlsRouter* router) {
    Remove(routers_, router);
}

void UiSystem::Register(FocusGroup* group) {
    AddUnique(focusGroups_, group);
}
void UiSystem::Unregister(FocusGroup* group) {
    Remove(focusGroups_, group);
}

// The canvas with the higher sortingOrder wins, and on a tie the group with the larger shownOrder.
// A group without an active canvas cannot be on top, so it neither navigates nor captures the
// controls.
FocusGroup* UiSystem::TopFocusGroup() const {
    FocusGroup* top = nullptr;
    int topOrder = 0;
    for (const Ref<FocusGroup>& r : focusGroups_) {
        FocusGroup* g = r.get();
        if (!g || !g->isActiveAndEnabled()) continue;
        const Canvas* c = g->canvas();
        if (!c || !c->isActiveAndEnabled()) continue;
        const int order = c->sortingOrder;
        if (!top || order > topOrder ||
            (order == topOrder && g->shownOrder() > top->shownOrder())) {
            top = g;
            topOrder = order;
        }
    }
    return top;
}

bool UiSystem::ControlsCaptured() const {
    const FocusGroup* top = TopFocusGroup();
    return top && top->capturesControls;
}

std::vector<Canvas*> UiSystem::SortedCanvases(bool worldSpace) const {
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& r : canvases_)
        if (Canvas* c = r.get(); c && c->isActiveAndEnabled() &&
                                 (c->renderMode == Canvas::RenderMode::WorldSpace) == worldSpace)
            out.push_back(c);
    // The object id breaks ties, so canvases with equal sortingOrder keep the same order whatever
    // order they registered in.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->gameObject().id() < b->gameObject().id();
    });
    return out;
}

// World-space canvases are left out, so HandlerAt and Scroll never find their widgets, although
// Draw paints them.
std::vector<UiNode> UiSystem::CollectScreenNodes() const {
    std::vector<UiNode> nodes;
    for (const Canvas* c : SortedCanvases(false))
        UiTree::Collect(*c, nodes);
    return nodes;
}

GameObject* UiSystem::TopHitAt(Vec2 point, const Canvas** canvas) const {
    return TopHitIn(CollectScreenNodes(), point, canvas);
}

GameObject* UiSystem::TopHitIn(const std::vector<UiNode>& nodes, Vec2 point,
                               const Canvas** canvas) {
    // Nodes are in drawing order, so the first match from the back is the one drawn on top. A
    // point must lie inside the clip as well as the rectangle, or the scrolled-out part of a list
    // would still take taps.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (!it->rect.Contains(point) || (it->clip && !it->clip->Contains(point))) continue;
        if (!IsHitTarget(*it->object)) continue;
        if (canvas) *canvas = it->canvas;
        return it->object;
    }
    return nullptr;
}

std::pair<Component*, PointerHandler*> UiSystem::HandlerAt(Vec2 point) const {
    const Canvas* canvas = nullptr;
    const GameObject* hit = TopHitAt(point, &canvas);
    // The topmost hit object decides; the pointer goes to the nearest handler above it.
    for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        auto found = AcceptingHandlerOn(t->gameObject(), false);
        if (found.second) return found;
        // The canvas object itself is still asked, but nothing above it. TopHitIn set canvas
        // together with the hit, and the loop runs only after a hit.
        if (&t->gameObject() == &canvas->gameObject()) break;
    }
    return {nullptr, nullptr};
}

std::pair<Component*, PointerHandler*> UiSystem::FingerHandlerAt(Vec2 point) const {
    const auto found = HandlerAt(point);
    // A direct hit always wins, so the wider reach never takes a tap away from a widget that is
    // really under the finger.
    if (found.second || minTouchTarget <= 0.f) return found;
    std::pair<Component*, PointerHandler*> best{nullptr, nullptr};
    float bestDistance = 0.f;
    for (const Canvas* canvas : SortedCanvases(false)) {
        for (Button* b : canvas->gameObject().GetComponentsInChildren<Button>(false)) {
            const RectTransform* rt = b->GetComponent<RectTransform>();
            const std::optional<UiRect> r = rt ? rt->ScreenRect() : std::nullopt;
            if (!r || r->empty() || !b->AcceptsPointer()) continue;
            const Vec2 c = r->center();
            // Only sides shorter than minTouchTarget grow, evenly about the middle. With a target
            // of 44, a button from x 100 to 120 has its centre at 110 and half a reach of 22, so
            // it is reached from 88 to 132.
            const Vec2 half{std::max(r->width(), minTouchTarget) * 0.5f,
                            std::max(r->height(), minTouchTarget) * 0.5f};
            if (std::abs(point.x - c.x) > half.x || std::abs(point.y - c.y) > half.y) continue;
            // The distance from the point to the button's own rectangle.
            const float dx = std::max({r->min.x - point.x, 0.f, point.x - r->max.x});
            // At most one of the two differences is positive, and inside the span both give way to
            // 0. The button from 100 to 120 is 5 away from a point at 125. The squares are enough
            // for comparing, so no root is taken.
            const float dy = std::max({r->min.y - point.y, 0.f, point.y - r->max.y});
            const float distance = dx * dx + dy * dy;
            // On equal distance the button found first stays.
            if (best.second && distance >= bestDistance) continue;
            // Each such check collects the screen nodes again, so it comes after the cheap tests.
            // It keeps a button under a dialog or scrolled out of its clip from being reached by
            // the wider target.
            if (HandlerAt(c).first != b) continue;  // covered where it is
            best = {b, b};
            bestDistance = distance;
        }
    }
    return best;
}

// Starts at the parent and, unlike HandlerAt, climbs to the root without stopping at a canvas.
std::pair<Component*, PointerHandler*> UiSystem::DragHandlerAbove(const Component& from) {
    for (const Transform* t = from.transform().parent(); t; t = t->parent()) {
        auto found = AcceptingHandlerOn(t->gameObject(), true);
        if (found.second) return found;
    }
    return {nullptr, nullptr};
}

bool UiSystem::Scroll(Vec2 point, float notches) {
    const Canvas* canvas = nullptr;
    const GameObject* hit = TopHitAt(point, &canvas);
    for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->gameObject().components()) {
            auto* h = dynamic_cast<PointerHandler*>(c.get());
            // A handler whose OnScroll returns false does not end the climb, so a widget that
            // ignores the wheel lets the scroll view around it have the turn.
            if (h && c->isActiveAndEnabled() && h->AcceptsPointer() && h->OnScroll(notches))
                return true;
        }
        if (&t->gameObject() == &canvas->gameObject()) break;
    }
    return false;
}

void UiSystem::Focus(InputField* field) {
    InputField* current = focused_.get();
    if (current == field) return;
    // Cleared before the old field is deactivated, so focusedField() already reads null during
    // that call.
    focused_ = Ref<InputField>(nullptr);
    if (current) current->DeactivateInputField();
    if (field) {
        field->ActivateInputField();
        // A field may decline to start editing; then nothing is recorded as focused.
        if (field->isFocused()) focused_ = Ref<InputField>(field);
    }
}

bool UiSystem::FeedFocusedField() {
    InputField* field = focused_.get();
    // The field can end its edit by itself or be disabled between frames. It is then forgotten
    // here and gets none of this frame's text.
    if (field && (!field->isFocused() || !field->isActiveAndEnabled())) {
        focused_ = Ref<InputField>(nullptr);
        field = nullptr;
    }
    if (!field || !input_) return false;
    const InputState& s = input_->state();
    // Typed text goes in first, so a Backspace, Enter or Escape of the same frame acts after it.
    field->AppendTyped(s.text());
    if (s.GetKeyDown(Key::Backspace)) field->Backspace();
    if (!s.GetKeyDown(Key::Enter) && !s.GetKeyDown(Key::Escape)) return false;
    Focus(nullptr);
    return true;
}

void UiSystem::PollInput() {
    if (!input_) return;
    // Presses on widgets disabled since the last frame are cancelled before new events arrive.
    pointers_.DropStale();
    const InputState& state = input_->state();
    bool pointerWentDown = false;
    for (const PointerEvent& ev : state.pointerEvents()) {
        pointers_.Handle(ev);
        pointerWentDown = pointerWentDown || ev.phase == PointerEvent::Phase::Down;
    }
    hover_.Update(*this, state.hoverPosition());
    if (state.wheel() != 0.f && state.hoverPosition())
        Scroll(*state.hoverPosition(), state.wheel());
    // Enter or Escape that ends an edit only ends it: it does not press the focused button (and,
    // the keyboard being the field's this frame, it is no back key).
    const bool editEnded = FeedFocusedField();
    // Set after the field was fed, so an edit that has just ended gives up the keyboard in this
    // same frame.
    input_->SetKeyboardCaptured(focused_.get() != nullptr);
    // Every live group hears of the press, not just the top one, and before the top one handles
    // the navigation keys.
    if (pointerWentDown)
        for (const Ref<FocusGroup>& g : focusGroups_)
            if (FocusGroup* group = g.get()) group->PointerUsed();
    if (!focused_.get() && !editEnded)
        if (FocusGroup* top = TopFocusGroup(); top && top->Navigate(state)) input_->ConsumeBack();
    // The group may have closed (or opened another) by now: ask again.
    const Controls controls = ControlsCaptured() ? Controls{} : input_->controls();
    // A router's button may hide or destroy routers; walk a copy (kept, so it allocates once).
    routersWalk_.assign(routers_.begin(), routers_.end());
    for (const Ref<ControlsRouter>& r : routersWalk_)
        if (ControlsRouter* router = r.get(); router && router->isActiveAndEnabled())
            router->Apply(controls);
}

// Null when the top group is not showing its focus; no canvas equals null in Draw, so no ring is
// drawn.
const Canvas* UiSystem::FocusCanvas() const {
    FocusGroup* top = TopFocusGroup();
    if (!top || !top->showsFocus()) return nullptr;
    const Button* b = top->focused();
    const RectTransform* rect = b ? b->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->canvas() : nullptr;
}

void UiSystem::DrawFocusRing(const std::vector<UiNode>& nodes, size_t from) {
    FocusGroup* top = TopFocusGroup();
    const Button* b = top ? top->focused() : nullptr;
    if (!b) return;
    for (size_t i = from; i < nodes.size(); ++i) {
        const UiNode& n = nodes[i];
        if (n.object != &b->gameObject()) continue;
        // The clip is narrowed to the button grown by 3 + 4 + 3 = 10 points, the full reach of the
        // ring, so the ring is cut off at the scroll view's edge like the button.
        if (n.clip)
            painter_->PushClip(
                n.clip->Intersect(UiRect{n.rect.min - Vec2{kFocusGap + kFocusBand + kFocusEdge},
                                         n.rect.max + Vec2{kFocusGap + kFocusBand + kFocusEdge}}));
        // From the inside out: a thin dark line, the white band, the dark band.
        const UiRect ring{n.rect.min - Vec2{kFocusGap}, n.rect.max + Vec2{kFocusGap}};
        const auto around = [&](float d) { return UiRect{ring.min - Vec2{d}, ring.max + Vec2{d}}; };
        // The three rectangles lie 2.5, 5 and 8.5 points outside the button. Counting half of each
        // width to either side, the bands run from 2 to 3, 3 to 7 and 7 to 10, so they meet
        // without gaps.
        painter_->StrokeRect(around(-0.5f), 1.f, kFocusEdgeColor, kFocusRounding);
        painter_->StrokeRect(around(kFocusBand * 0.5f), kFocusBand, kFocusColor,
                             kFocusRounding + kFocusBand * 0.5f);
        painter_->StrokeRect(around(kFocusBand + kFocusEdge * 0.5f), kFocusEdge, kFocusEdgeColor,
                             kFocusRounding + kFocusBand + kFocusEdge * 0.5f);
        if (n.clip) painter_->PopClip();
        return;
    }
}

void UiSystem::Draw() {
    if (!painter_) return;
    painter_->BeginFrame(screenSize());
    // The focus ring is drawn with its canvas, so a canvas drawn over it (a dialog, the loading
    // screen) covers it as it covers the button.
    const Canvas* focusCanvas = FocusCanvas();
    std::vector<UiNode> nodes;
    const auto paint = [&](const Canvas* c) {
        // The node list grows across canvases, so from marks where this canvas begins; without it,
        // earlier canvases would be painted again.
        const size_t from = nodes.size();
        UiTree::Collect(*c, nodes);
        for (size_t i = from; i < nodes.size(); ++i) {
            const UiNode& n = nodes[i];
            if (n.clip) painter_->PushClip(*n.clip);
            for (const auto& comp : n.object->components())
                if (const auto* g = dynamic_cast<const Graphic*>(comp.get()); g && g->enabled())
                    g->Paint(*painter_, n.rect, n.scale, sprites_);
            if (n.clip) painter_->PopClip();
        }
        if (c == focusCanvas) DrawFocusRing(nodes, from);
    };
    for (const Canvas* c : SortedCanvases(true))
        paint(c);
    for (const Canvas* c : SortedCanvases(false))
        paint(c);
    painter_->EndFrame();
}

}  // namespace ab
