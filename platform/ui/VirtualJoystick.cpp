/*
 * Turns a held pointer's position into axes and places the knob to match. Pointer and external
 * input are stored separately and Direction picks between them, so releasing the stick shows the
 * external input at once.
 */
#include "platform/ui/VirtualJoystick.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"

namespace ab {
namespace {

Vec2 ClampToCircle(Vec2 v) {
    const float len = std::sqrt(v.x * v.x + v.y * v.y);
    // Short vectors, zero included, pass unchanged, so there is no division by zero.
    return len > 1.f ? v / len : v;
}

}  // namespace

void VirtualJoystick::SetExternalInput(Vec2 axes) {
    external_ = ClampToCircle(axes);
}

void VirtualJoystick::OnPointerDown(const PointerEventData& e) {
    held_ = true;
    Follow(e.position);
}

void VirtualJoystick::OnPointerMove(const PointerEventData& e) {
    if (held_) Follow(e.position);
}

void VirtualJoystick::Follow(Vec2 screen) {
    const RectTransform* rt = GetComponent<RectTransform>();
    const auto rect = rt ? rt->ScreenRect() : std::nullopt;
    const float radius =
        rect ? std::min(rect->width(), rect->height()) * 0.5f * Mathf::Clamp01(handleRange) : 0.f;
    // Covers a missing rectangle as well as a zero size or handleRange, before the division below.
    if (radius <= 0.f) {
        pointerAxes_ = Vec2{0};
        return;
    }
    const Vec2 d = (screen - rect->center()) / radius;
    // With a radius of 50, a pointer 30 right of and 40 above the centre gives (0.6, 0.8).
    Vec2 axes = ClampToCircle(Vec2{d.x, -d.y});  // screen y grows downwards
    if (std::sqrt(axes.x * axes.x + axes.y * axes.y) < deadZone) axes = Vec2{0};
    pointerAxes_ = axes;
    MoveHandle();
}

void VirtualJoystick::Release() {
    held_ = false;
    pointerAxes_ = Vec2{0};
    MoveHandle();
}

void VirtualJoystick::MoveHandle() {
    RectTransform* knob = handle.get();
    const RectTransform* rt = GetComponent<RectTransform>();
    if (!knob || !rt) return;
    const Vec2 size = rt->rectSize();
    const float travel = std::min(size.x, size.y) * 0.5f * Mathf::Clamp01(handleRange);
    // Anchoring the knob to its parent's centre makes the offset below count from there.
    knob->anchorMin = knob->anchorMax = Vec2{0.5f};
    knob->anchoredPosition = Direction() * travel;
}

}  // namespace ab
