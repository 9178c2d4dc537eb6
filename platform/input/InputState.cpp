/*
 * Fed input lives in two sets of fields: live values, which last until something changes them, and
 * pending ones, which gather what happened since the last frame. Keys, buttons and pointers are
 * checked against the live state first, so only a real change leaves an edge or an event.
 * NextFrame copies the live state into the frame and moves the pending edges, events and text out,
 * and the readers look at that frame alone.
 */
#include "platform/input/InputState.h"

#include <algorithm>
#include <utility>

namespace ab {

void InputState::SetKey(Key key, bool down) {
    const size_t i = Index(key);
    // The range check must come first: bitset::test throws for an index past the end, and
    // Key::Count is such an index.
    if (i >= static_cast<size_t>(kKeyCount) || liveHeld_.test(i) == down) return;
    liveHeld_.set(i, down);
    (down ? pendingDown_ : pendingUp_).set(i);
}

// For a key already held the first call changes nothing and the second releases it, so the frame
// gains only an up edge.
void InputState::TapKey(Key key) {
    SetKey(key, true);
    SetKey(key, false);
}

void InputState::SetPadButton(PadButton button, bool down) {
    const size_t i = Index(button);
    if (i >= static_cast<size_t>(kPadButtonCount) || livePadHeld_.test(i) == down) return;
    livePadHeld_.set(i, down);
    (down ? pendingPadDown_ : pendingPadUp_).set(i);
}

void InputState::TapPadButton(PadButton button) {
    SetPadButton(button, true);
    SetPadButton(button, false);
}

void InputState::SetPadAxis(PadAxis axis, float value) {
    const size_t i = Index(axis);
    if (i >= static_cast<size_t>(kPadAxisCount)) return;
    const bool trigger = axis == PadAxis::TriggerLeft || axis == PadAxis::TriggerRight;
    liveAxes_[i] = Mathf::Clamp(value, trigger ? 0.f : -1.f, 1.f);
}

void InputState::PointerDown(std::int64_t id, Vec2 position) {
    for (const Pointer& p : livePointers_)
        if (p.id == id) return;
    livePointers_.push_back({id, position});
    pendingPointerEvents_.push_back({id, PointerEvent::Phase::Down, position});
}

void InputState::PointerMove(std::int64_t id, Vec2 position) {
    for (Pointer& p : livePointers_) {
        if (p.id != id) continue;
        p.position = position;
        pendingPointerEvents_.push_back({id, PointerEvent::Phase::Move, position});
        return;
    }
}

void InputState::PointerUp(std::int64_t id, Vec2 position) {
    auto it = std::find_if(livePointers_.begin(), livePointers_.end(),
                           [id](const Pointer& p) { return p.id == id; });
    if (it == livePointers_.end()) return;
    livePointers_.erase(it);
    pendingPointerEvents_.push_back({id, PointerEvent::Phase::Up, position});
}

// Releases go through SetKey and SetPadButton, so what was held still gets its up edge in the next
// frame; axes have no edges and are simply zeroed.
void InputState::ReleaseAll() {
    for (const Pointer& p : livePointers_)
        pendingPointerEvents_.push_back({p.id, PointerEvent::Phase::Cancel, p.position});
    livePointers_.clear();
    for (int k = 0; k < kKeyCount; ++k)
        SetKey(static_cast<Key>(k), false);
    for (int b = 0; b < kPadButtonCount; ++b)
        SetPadButton(static_cast<PadButton>(b), false);
    liveAxes_.fill(0.f);
}

void InputState::NextFrame() {
    InputFrame& f = frame_;
    f.held = liveHeld_;
    f.down = std::exchange(pendingDown_, {});
    f.up = std::exchange(pendingUp_, {});
    f.padHeld = livePadHeld_;
    f.padDown = std::exchange(pendingPadDown_, {});
    f.padUp = std::exchange(pendingPadUp_, {});
    f.axes = liveAxes_;
    // The buffers are kept from frame to frame (a swap, then the fed list is emptied).
    f.pointerEvents.swap(pendingPointerEvents_);
    // After the swap this list holds the previous frame's events, which would otherwise be
    // delivered a second time.
    pendingPointerEvents_.clear();
    f.pointersDown.clear();
    for (const Pointer& p : livePointers_)
        f.pointersDown.push_back(p.id);
    f.text.swap(pendingText_);
    pendingText_.clear();
    f.wheel = std::exchange(pendingWheel_, 0.f);
    f.quit = std::exchange(pendingQuit_, false);
    // Size, hover and pad count carry over until fed anew, whereas wheel and quit above are reset
    // and last one frame.
    f.screen = pendingScreen_;
    f.hover = pendingHover_;
    f.padCount = pendingPadCount_;
}

bool InputState::IsPointerDown(std::int64_t id) const {
    return std::find(frame_.pointersDown.begin(), frame_.pointersDown.end(), id) !=
           frame_.pointersDown.end();
}

}  // namespace ab
