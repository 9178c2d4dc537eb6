/*
 * Checks how keys, sticks and pad buttons turn into the controls of a frame. Apart from the direct
 * StickMove checks, a test sets device state on an InputState, calls NextFrame() to make it
 * current, and only then calls ControlMap::Read. Movement lasts as long as the input is held and
 * keeps within unit length, while attack, abilities and back are reported only in the frame where
 * the press begins.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/input/ControlMap.h"

namespace ab {
namespace {

constexpr float kTol = 1e-5f;

struct MoveCase {
    const char* name;
    std::vector<Key> keys;
    Vec2 expected;
};

TEST(ControlMap, KeyboardMovesWithWasdAndArrowsAsUnitDirections) {
    // W and D add up to (1, 1), of length 1.414; scaled to unit length, each part is about 0.707.
    const float d = std::sqrt(0.5f);
    // Opposite keys cancel to zero. Two keys for the same direction give 1, not 2.
    const std::vector<MoveCase> cases = {
        {"none", {}, {0, 0}},
        {"W forward", {Key::W}, {0, 1}},
        {"Up forward", {Key::Up}, {0, 1}},
        {"S back", {Key::S}, {0, -1}},
        {"Down back", {Key::Down}, {0, -1}},
        {"A left", {Key::A}, {-1, 0}},
        {"Left left", {Key::Left}, {-1, 0}},
        {"D right", {Key::D}, {1, 0}},
        {"Right right", {Key::Right}, {1, 0}},
        {"W+D diagonal", {Key::W, Key::D}, {d, d}},
        {"Up+Left diagonal", {Key::Up, Key::Left}, {-d, d}},
        {"A+D cancel", {Key::A, Key::D}, {0, 0}},
        {"W and Up together stay unit", {Key::W, Key::Up}, {0, 1}},
    };
    for (const auto& c : cases) {
        // A fresh state for each case, so no key stays down from the one before.
        InputState s;
        for (Key k : c.keys)
            s.SetKey(k, true);
        s.NextFrame();
        const Vec2 m = ControlMap::Read(s).move;
        EXPECT_NEAR(m.x, c.expected.x, kTol) << c.name;
        EXPECT_NEAR(m.y, c.expected.y, kTol) << c.name;
    }
}

TEST(ControlMap, StickHasARadialDeadZoneAndReachesFullDeflection) {
    // The zone is measured on the length of the vector: (0.15, 0.1) is about 0.18 long, below the
    // limit of 0.2.
    EXPECT_EQ(ControlMap::StickMove(0.15f, 0.1f), Vec2(0));  // inside the dead zone
    const Vec2 full = ControlMap::StickMove(1.f, 0.f);
    EXPECT_NEAR(full.x, 1.f, kTol);
    const Vec2 half = ControlMap::StickMove(0.f, 0.6f);  // (0.6 - 0.2) / 0.8 = 0.5
    EXPECT_NEAR(half.y, 0.5f, kTol);
    // A length of 1.414 is cut to 1, so a diagonal push is no faster than a straight one.
    const Vec2 corner = ControlMap::StickMove(1.f, 1.f);  // square hardware corner
    EXPECT_NEAR(std::hypot(corner.x, corner.y), 1.f, kTol);
}

TEST(ControlMap, PadStickUpMovesForwardAndKeyboardAndStickCombineWithinUnitLength) {
    InputState s;
    s.SetPadAxis(PadAxis::LeftY, 1.f);  // device layer reports up as +1
    s.NextFrame();
    EXPECT_NEAR(ControlMap::Read(s).move.y, 1.f, kTol);

    // The stick is still up from the first frame, so key and stick add to (1, 1), which must be
    // scaled back to length 1 with both parts kept.
    s.SetKey(Key::D, true);
    s.NextFrame();
    const Vec2 m = ControlMap::Read(s).move;
    EXPECT_NEAR(std::hypot(m.x, m.y), 1.f, kTol);
    EXPECT_GT(m.x, 0.f);
    EXPECT_GT(m.y, 0.f);
}

TEST(ControlMap, DPadMovesLikeTheArrowKeys) {
    InputState s;
    s.SetPadButton(PadButton::DPadLeft, true);
    s.NextFrame();
    EXPECT_NEAR(ControlMap::Read(s).move.x, -1.f, kTol);
}

// One row holds the inputs pressed together and the full set of controls expected in the first
// frame, so a key that also triggers something else fails. Empty braces for ability mean that no
// slot is pressed.
struct PressCase {
    const char* name;
    std::vector<Key> keys;
    std::vector<PadButton> pads;
    bool attack;
    std::array<bool, 3> ability;
    bool back;
};

TEST(ControlMap, KeysAndPadButtonsPressTheSameControls) {
    const std::vector<PressCase> cases = {
        {"Space attacks", {Key::Space}, {}, true, {}, false},
        {"J attacks", {Key::J}, {}, true, {}, false},
        {"pad A attacks", {}, {PadButton::A}, true, {}, false},
        {"1 is slot 0", {Key::Num1}, {}, false, {true, false, false}, false},
        {"2 is slot 1", {Key::Num2}, {}, false, {false, true, false}, false},
        {"3 is slot 2", {Key::Num3}, {}, false, {false, false, true}, false},
        {"pad X is slot 0", {}, {PadButton::X}, false, {true, false, false}, false},
        {"pad Y is slot 1", {}, {PadButton::Y}, false, {false, true, false}, false},
        {"pad B is slot 2", {}, {PadButton::B}, false, {false, false, true}, false},
        {"Escape is back", {Key::Escape}, {}, false, {}, true},
        {"pad Back is back", {}, {PadButton::Back}, false, {}, true},
        {"other keys do nothing", {Key::K, Key::Num4}, {PadButton::Start}, false, {}, false},
    };
    for (const auto& c : cases) {
        InputState s;
        for (Key k : c.keys)
            s.SetKey(k, true);
        for (PadButton b : c.pads)
            s.SetPadButton(b, true);
        s.NextFrame();
        const Controls ctl = ControlMap::Read(s);
        EXPECT_EQ(ctl.attack, c.attack) << c.name;
        EXPECT_EQ(ctl.ability, c.ability) << c.name;
        EXPECT_EQ(ctl.back, c.back) << c.name;
        // A held button is one press, not one per frame.
        s.NextFrame();
        // Nothing was released between the two frames, so the inputs are still down, yet no
        // control may report a second press.
        const Controls held = ControlMap::Read(s);
        EXPECT_FALSE(held.attack || held.back || held.ability[0] || held.ability[1] ||
                     held.ability[2])
            << c.name;
    }
}

}  // namespace
}  // namespace ab
