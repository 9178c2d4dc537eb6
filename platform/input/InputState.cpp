#include "platform/input/InputState.h"

#include <algorithm>
#include <utility>

namespace ab {

void InputState::SetKey(Key key, bool down) {
    const size_t i = Index(key);
    if (i >= static_cast<size_t>(kKeyCount) || liveHeld_.test(i) == down) return;
    liveHeld_.set(i, down);
    (down ? pendingDown_ : pendingUp_).set(i);
}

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
    held_ = liveHeld_;
    down_ = std::exchange(pendingDown_, {});
    up_ = std::exchange(pendingUp_, {});
    padHeld_ = livePadHeld_;
    padDown_ = std::exchange(pendingPadDown_, {});
    padUp_ = std::exchange(pendingPadUp_, {});
    axes_ = liveAxes_;
    pointerEvents_ = std::exchange(pendingPointerEvents_, {});
    pointersDown_.clear();
    for (const Pointer& p : livePointers_)
        pointersDown_.push_back(p.id);
    text_ = std::exchange(pendingText_, {});
    wheel_ = std::exchange(pendingWheel_, 0.f);
    quit_ = std::exchange(pendingQuit_, false);
    screen_ = pendingScreen_;
    hover_ = pendingHover_;
    padCount_ = pendingPadCount_;
}

bool InputState::IsPointerDown(std::int64_t id) const {
    return std::find(pointersDown_.begin(), pointersDown_.end(), id) != pointersDown_.end();
}

}  // namespace ab
