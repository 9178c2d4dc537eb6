/*
 * Turns one frame's keys, d-pad and left stick into a focus move, a button press or a cancel for
 * the panel's buttons. OnEnable resets the state of the showing and registers the group with the
 * UiSystem, and Navigate then does the work, trying cancel first, then arrows, Tab and press, and
 * stopping at the first that applies. The button list is gathered anew from the hierarchy for each
 * query, so focused() has to check the remembered button again before it is used. Tab order and
 * arrow moves both come from the buttons' screen rectangles.
 */
#include "platform/ui/FocusGroup.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "platform/core/Time.h"
#include "platform/input/InputState.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace ab {
namespace {

// Sideways distance costs this much more than distance along the arrow, so the focus prefers
// the button in line with the current one over a nearer one off to the side.
constexpr float kSidewaysWeight = 2.f;

// One counter shared by all groups. It starts handing out at 1, so a group that was shown always
// ranks above the 0 of one that never was.
std::uint64_t NextShownOrder() {
    static std::uint64_t order = 0;
    return ++order;
}

// Empty when the button has no RectTransform or that has no screen rectangle; Neighbour can then
// neither start from the button nor land on it.
std::optional<Vec2> CenterOf(const Button& b) {
    const RectTransform* rect = b.GetComponent<RectTransform>();
    if (!rect) return std::nullopt;
    const std::optional<UiRect> r = rect->ScreenRect();
    if (!r) return std::nullopt;
    return r->center();
}

}  // namespace

std::vector<Button*> FocusGroup::ReadingOrder() const {
    struct Stop {
        Button* button;
        UiRect rect;
    };
    std::vector<Stop> placed;
    std::vector<Button*> unplaced;
    for (Button* b : Buttons()) {
        const RectTransform* rt = b->GetComponent<RectTransform>();
        const std::optional<UiRect> r = rt ? rt->ScreenRect() : std::nullopt;
        if (r)
            placed.push_back(Stop{b, *r});
        else
            unplaced.push_back(b);
    }
    // Stable, so buttons at equal height keep their hierarchy order.
    std::stable_sort(placed.begin(), placed.end(), [](const Stop& a, const Stop& b) {
        return a.rect.center().y < b.rect.center().y;
    });
    // Rows: a button whose middle lies within the height of a row's first button joins it.
    std::vector<Button*> out;
    for (size_t i = 0; i < placed.size();) {
        // A reference into `placed`: good only until the sort below reorders the row, after which
        // this slot may hold another button.
        const UiRect& first = placed[i].rect;
        size_t end = i + 1;
        // Measured against the row's first button, not the previous one, so a staircase of buttons
        // can't stretch a row downwards. With a first button spanning y 0 to 40, middles at 20 and
        // 35 share its row and one at 60 starts the next.
        while (end < placed.size() && placed[end].rect.center().y <= first.max.y)
            ++end;
        std::stable_sort(
            placed.begin() + static_cast<std::ptrdiff_t>(i),
            placed.begin() + static_cast<std::ptrdiff_t>(end),
            [](const Stop& a, const Stop& b) { return a.rect.center().x < b.rect.center().x; });
        for (size_t k = i; k < end; ++k)
            out.push_back(placed[k].button);
        i = end;
    }
    // Buttons without a rectangle go last, so Tab still reaches them although the arrows can't.
    out.insert(out.end(), unplaced.begin(), unplaced.end());
    return out;
}

void FocusGroup::OnEnable() {
    shownOrder_ = NextShownOrder();
    // Forgets the last showing's button, so focused() starts again from firstSelected.
    focused_ = nullptr;
    // Each showing starts unseen, so a press must follow a navigation key of this showing.
    if (pressNeedsOutline) showFocus_ = false;
    shownFrame_ = Time::frameCount();
    if (armOnRelease)
        if (const InputSystem* input = InputSystem::Of(engine())) {
            // A stick already pushed moves the focus only after it has come back.
            const InputState& st = input->state();
            const float x = st.GetPadAxis(PadAxis::LeftX), y = st.GetPadAxis(PadAxis::LeftY);
            // Any value from 0 up means held, so the 0 here does not stand for "up". The test uses
            // the release threshold: a stick resting at 0.5 must come back too.
            if (std::max(std::abs(x), std::abs(y)) >= kStickRelease) stickHeld_ = 0;
        }
    if (UiSystem* ui = engine().Service<UiSystem>()) ui->Register(this);
}

bool FocusGroup::OpenedThisFrame() const {
    return armOnRelease && shownFrame_ == Time::frameCount();
}

bool FocusGroup::KeyDown(const InputState& s, Key key) const {
    return s.GetKeyDown(key) && !OpenedThisFrame();
}

bool FocusGroup::PadDown(const InputState& s, PadButton button) const {
    return s.GetPadButtonDown(button) && !OpenedThisFrame();
}

void FocusGroup::OnDisable() {
    if (UiSystem* ui = engine().Service<UiSystem>()) ui->Unregister(this);
}

Canvas* FocusGroup::canvas() const {
    if (const RectTransform* rect = GetComponent<RectTransform>())
        if (Canvas* c = rect->canvas()) return c;
    return gameObject().GetComponentInParent<Canvas>();
}

std::vector<Button*> FocusGroup::Buttons() const {
    std::vector<Button*> out;
    for (Button* b : gameObject().GetComponentsInChildren<Button>())
        if (b->IsInteractable()) out.push_back(b);
    return out;
}

// Keeps the remembered button while it is interactable and still under this group, else tries
// firstSelected by the same test, else the first in reading order. The choice is stored, even when
// it is nullptr.
Button* FocusGroup::focused() {
    Button* current = focused_.get();
    if (current && current->IsInteractable() &&
        current->gameObject().transform().IsChildOf(transform()))
        return current;
    Button* first = firstSelected.get();
    if (!first || !first->IsInteractable() ||
        !first->gameObject().transform().IsChildOf(transform())) {
        const std::vector<Button*> buttons = ReadingOrder();
        first = buttons.empty() ? nullptr : buttons.front();
    }
    focused_ = first;
    return first;
}

// Stores the button unchecked; focused() replaces it at the next query if it can't take the focus.
void FocusGroup::Select(Button* button) {
    focused_ = button;
}

Button* FocusGroup::Neighbour(Button* from, Vec2 direction) const {
    const std::optional<Vec2> origin = CenterOf(*from);
    if (!origin) return nullptr;
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Button* b : Buttons()) {
        if (b == from) continue;
        const std::optional<Vec2> c = CenterOf(*b);
        if (!c) continue;
        const Vec2 d = *c - *origin;
        const float along = d.x * direction.x + d.y * direction.y;
        if (along <= 0.5f) continue;  // not in that direction (or in the same spot)
        const float sideways = std::abs(d.x * direction.y - d.y * direction.x);
        // The lowest score wins. Going right, a button 100 away in line scores 100, while one 60
        // along and 30 aside scores 60 + 2 * 30 = 120 and loses.
        const float score = along + kSidewaysWeight * sideways;
        if (score < bestScore) {
            bestScore = score;
            best = b;
        }
    }
    return best;
}

int FocusGroup::StickDirection(const InputState& s) {
    const float x = s.GetPadAxis(PadAxis::LeftX), y = s.GetPadAxis(PadAxis::LeftY);
    const float strongest = std::max(std::abs(x), std::abs(y));
    if (stickHeld_ >= 0) {
        // The gap between the two thresholds keeps a stick wobbling around 0.5 from moving the
        // focus again. The call that sees the release still returns -1, so a new push counts from
        // the next call.
        if (strongest < kStickRelease) stickHeld_ = -1;
        return -1;  // held: it moved the focus when it was pushed
    }
    if (strongest < kStickPush) return -1;
    // In the order of the arrows: up, down, left, right (stick up reads +1).
    stickHeld_ = std::abs(y) >= std::abs(x) ? (y > 0.f ? 0 : 1) : (x < 0.f ? 2 : 3);
    return stickHeld_;
}

bool FocusGroup::Navigate(const InputState& s) {
    // Handled before the focus is looked up, so a panel without usable buttons can still be
    // cancelled.
    const bool cancel = KeyDown(s, Key::Escape) || PadDown(s, PadButton::B);
    if (cancel && onCancel) {
        // Copied: the callback may hide or destroy this group.
        const std::function<void()> action = onCancel;
        action();
        return true;
    }
    Button* current = focused();
    if (!current) return false;
    // Screen y grows downwards.
    struct Arrow {
        Key key;
        PadButton pad;
        Vec2 direction;
    };
    static constexpr Arrow kArrows[] = {{Key::Up, PadButton::DPadUp, Vec2{0, -1}},
                                        {Key::Down, PadButton::DPadDown, Vec2{0, 1}},
                                        {Key::Left, PadButton::DPadLeft, Vec2{-1, 0}},
                                        {Key::Right, PadButton::DPadRight, Vec2{1, 0}}};
    // Read once, outside the loop: the call changes stickHeld_, so asking again for each arrow
    // would find the stick already held.
    const int stick = StickDirection(s);
    for (size_t i = 0; i < std::size(kArrows); ++i) {
        const Arrow& a = kArrows[i];
        if (!KeyDown(s, a.key) && !PadDown(s, a.pad) && stick != static_cast<int>(i)) continue;
        // The first press only shows where the focus is.
        if (showFocus_)
            if (Button* next = Neighbour(current, a.direction)) focused_ = next;
        showFocus_ = true;
        return false;
    }
    if (KeyDown(s, Key::Tab)) {
        const std::vector<Button*> buttons = ReadingOrder();
        auto it = std::find(buttons.begin(), buttons.end(), current);
        const bool back = s.GetKey(Key::LeftShift) || s.GetKey(Key::RightShift);
        if (showFocus_ && it != buttons.end() && buttons.size() > 1) {
            const auto n = static_cast<std::ptrdiff_t>(buttons.size());
            const std::ptrdiff_t i = it - buttons.begin();
            // Going back adds n - 1 because % of a negative number stays negative in C++. With 4
            // buttons, back from 0 gives 3 % 4 = 3, and forward from 3 gives 4 % 4 = 0.
            focused_ = buttons[static_cast<size_t>((i + (back ? n - 1 : 1)) % n)];
        }
        showFocus_ = true;
        return false;
    }
    const bool press = KeyDown(s, Key::Enter) || KeyDown(s, Key::Space) || PadDown(s, PadButton::A);
    if (press && (showFocus_ || !pressNeedsOutline)) current->Press();
    return false;
}

}  // namespace ab
