/*
 * Turns one frame's input state into game controls. Read adds the digital direction from keys and
 * d-pad to the stick's direction and limits the sum, then collects button presses. Movement
 * follows what is held, while the buttons use "went down" flags, so holding one triggers it only
 * once. Nothing is stored here, so the result depends on the arguments alone.
 */
#include "platform/input/ControlMap.h"

#include <cmath>
#include <initializer_list>

namespace ab {
namespace {

bool AnyHeld(const InputState& s, std::initializer_list<Key> keys) {
    for (Key k : keys)
        if (s.GetKey(k)) return true;
    return false;
}

bool AnyDown(const InputState& s, std::initializer_list<Key> keys) {
    for (Key k : keys)
        if (s.GetKeyDown(k)) return true;
    return false;
}

// Shortens vectors longer than 1 and leaves shorter ones alone, so a half-pushed stick keeps its
// strength.
Vec2 ClampLength(Vec2 v) {
    const float len = std::sqrt(v.x * v.x + v.y * v.y);
    return len > 1.f ? v / len : v;
}

}  // namespace

Vec2 ControlMap::DigitalMove(const InputState& s, bool keyboard) {
    const bool k = keyboard;
    const bool right =
        (k && AnyHeld(s, {Key::D, Key::Right})) || s.GetPadButton(PadButton::DPadRight);
    const bool left = (k && AnyHeld(s, {Key::A, Key::Left})) || s.GetPadButton(PadButton::DPadLeft);
    const bool up = (k && AnyHeld(s, {Key::W, Key::Up})) || s.GetPadButton(PadButton::DPadUp);
    const bool down = (k && AnyHeld(s, {Key::S, Key::Down})) || s.GetPadButton(PadButton::DPadDown);
    const Vec2 d{static_cast<float>(right) - static_cast<float>(left),
                 static_cast<float>(up) - static_cast<float>(down)};
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    // Opposite keys leave a zero vector, which must not be divided by its length.
    return len > 0.f ? d / len : d;
}

Vec2 ControlMap::StickMove(float x, float y) {
    const Vec2 v = ClampLength({Mathf::Clamp(x, -1.f, 1.f), Mathf::Clamp(y, -1.f, 1.f)});
    const float len = std::sqrt(v.x * v.x + v.y * v.y);
    if (len <= kStickDeadZone) return Vec2{0};
    // Maps the travel from 0.2 to 1 onto 0 to 1, so motion starts from zero at the dead zone's
    // edge instead of jumping: a reading of (0.6, 0) gives 0.4 / 0.8 = 0.5. Scaling by scaled /
    // len keeps the direction.
    const float scaled = (len - kStickDeadZone) / (1.f - kStickDeadZone);
    return v * (scaled / len);
}

Controls ControlMap::Read(const InputState& s, bool keyboard) {
    const bool k = keyboard;
    Controls c;
    // The sum can reach length 2 when a key and the stick point the same way, so it is clamped
    // again; opposed inputs cancel.
    c.move = ClampLength(DigitalMove(s, k) +
                         StickMove(s.GetPadAxis(PadAxis::LeftX), s.GetPadAxis(PadAxis::LeftY)));
    c.attack = (k && AnyDown(s, {Key::Space, Key::J})) || s.GetPadButtonDown(PadButton::A);
    c.ability[0] = (k && s.GetKeyDown(Key::Num1)) || s.GetPadButtonDown(PadButton::X);
    c.ability[1] = (k && s.GetKeyDown(Key::Num2)) || s.GetPadButtonDown(PadButton::Y);
    c.ability[2] = (k && s.GetKeyDown(Key::Num3)) || s.GetPadButtonDown(PadButton::B);
    c.back = (k && s.GetKeyDown(Key::Escape)) || s.GetPadButtonDown(PadButton::Back);
    return c;
}

}  // namespace ab
