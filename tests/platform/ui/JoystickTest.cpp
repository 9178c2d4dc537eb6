/*
 * Drags simulated fingers over a VirtualJoystick and checks its axes, its knob and its return to
 * rest. The deflection is the finger's distance from the stick's centre divided by the travel
 * radius, cut to length 1, with up positive although window y grows downwards. Fingers carry ids,
 * so one can steer while another taps a button. The last test adds a JoystickArea, which moves the
 * stick to where the finger lands and back when it lifts.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/JoystickArea.h"
#include "platform/ui/VirtualJoystick.h"

namespace ab {
namespace {

constexpr float kTol = 1e-4f;

struct JoystickTest : ::testing::Test, test::UiFixture {
    JoystickTest() {
        // A 300 x 300 stick centred at (250, 830) in window points: travel radius 150.
        GameObject* o = Widget("joystick", {0, 0}, {250, 250}, {300, 300});
        o->AddComponent<Image>(Color{1, 1, 1, 0.3f});
        stick = o->AddComponent<VirtualJoystick>();
        GameObject* knob = Widget("knob", {0.5f, 0.5f}, {0, 0}, {100, 100}, o);
        stick->handle = knob->GetComponent<RectTransform>();
    }
    VirtualJoystick* stick;
};

// The target is a point in the window, not an offset from the stick.
struct DragCase {
    const char* name;
    Vec2 to;
    Vec2 axes;
};

TEST_F(JoystickTest, DraggingDeflectsTheAxesWithScreenUpPositive) {
    // The diagonal drag goes 400 right and 400 up, far past the radius of 150. Shortened to length
    // 1 it gives sqrt(0.5), about 0.707, on both axes; cutting each axis separately would give (1,
    // 1).
    const float d = std::sqrt(0.5f);
    const std::vector<DragCase> cases = {
        {"half right", {325, 830}, {0.5f, 0}},
        {"full up", {250, 680}, {0, 1}},
        {"down beyond the rim is clamped", {250, 1230}, {0, -1}},
        {"diagonal beyond the rim keeps its direction", {650, 430}, {d, d}},
        {"left a little", {220, 830}, {-0.2f, 0}},
    };
    // One finger stays down through all cases, so a result may depend on where it is now and not
    // on the earlier moves. Half right is (325 - 250) / 150 = 0.5.
    Down({250, 830});
    Step();
    for (const auto& c : cases) {
        Move(c.to);
        Step();
        EXPECT_NEAR(stick->Horizontal(), c.axes.x, kTol) << c.name;
        EXPECT_NEAR(stick->Vertical(), c.axes.y, kTol) << c.name;
    }
    Up({220, 830});
    Step();
    EXPECT_EQ(stick->Direction(), Vec2(0)) << "released";
}

TEST_F(JoystickTest, TheKnobShowsTheDeflection) {
    Down({250, 830});
    Move({325, 830});
    Step();
    // The knob moves by the deflection times the radius: 0.5 * 150 = 75.
    EXPECT_NEAR(stick->handle->anchoredPosition.x, 75.f, kTol);
    EXPECT_NEAR(stick->handle->anchoredPosition.y, 0.f, kTol);
}

TEST_F(JoystickTest, DeadZoneAndHidingTheStickReturnItToRest) {
    stick->deadZone = 0.3f;
    Down({250, 830});
    // 30 / 150 = 0.2 is below the dead zone of 0.3, so the stick reports no deflection at all.
    Move({280, 830});  // 0.2 of full travel
    Step();
    EXPECT_EQ(stick->Direction(), Vec2(0));
    Move({400, 830});
    Step();
    EXPECT_NEAR(stick->Horizontal(), 1.f, kTol);
    // No Step() follows: hiding must let go of the stick at once, or the old direction would still
    // be read in this frame.
    stick->gameObject().SetActive(false);
    EXPECT_EQ(stick->Direction(), Vec2(0));
    EXPECT_FALSE(stick->isHeld());
}

TEST_F(JoystickTest, OneFingerSteersWhileAnotherTapsTheAttackButton) {
    int attacks = 0;
    GameObject* b = Widget("attack", {1, 0}, {-200, 200}, {200, 200});  // centre (1720, 880)
    b->AddComponent<Image>();
    b->AddComponent<Button>([&] { ++attacks; });

    Down({250, 830}, 1);
    Move({250, 680}, 1);
    // The second finger goes down and up within one step, which must still count as a press.
    Down({1720, 880}, 2);
    Up({1720, 880}, 2);
    Step();
    EXPECT_EQ(attacks, 1);
    EXPECT_NEAR(stick->Vertical(), 1.f, kTol) << "the steering finger is unaffected";
    Move({400, 830}, 1);  // the stick finger passing over nothing else
    Step();
    EXPECT_NEAR(stick->Horizontal(), 1.f, kTol);
}

// The stick comes to the thumb: a finger anywhere on the left of the screen steers from where
// it landed, at any screen size, while another finger attacks; lifted, the stick goes home.
TEST(JoystickAreaTest, AThumbAnywhereOnTheLeftSteersFromWhereItLanded) {
    for (const float scale : {1.f, 0.5f}) {  // a 1920 x 1080 screen, then 960 x 540
        // A new fixture for each size, so no finger, stick or count carries over.
        test::UiFixture ui;
        ui.input.state().SetScreenSize(Vec2{1920, 1080} * scale);
        GameObject* area = ui.engine.CreateObject("area", &ui.canvasObject->transform());
        auto* zone = area->AddComponent<RectTransform>();
        // The anchors are fractions of the screen and sizeDelta adds nothing, so the area covers x
        // from 0 to 960 and y from 216 to 1080 at full size and follows the screen when that
        // shrinks.
        zone->anchorMin = Vec2{0};
        zone->anchorMax = Vec2{0.5f, 0.8f};  // the left half's lower part
        zone->sizeDelta = Vec2{0};
        area->AddComponent<Image>(Color{1, 1, 1, 0});
        GameObject* pad = ui.Widget("joystick", {0, 0}, {250, 250}, {300, 300}, area);
        pad->AddComponent<Image>(Color{1, 1, 1, 0.3f});
        auto* stick = pad->AddComponent<VirtualJoystick>();
        area->AddComponent<JoystickArea>()->joystick = stick;
        int attacks = 0;
        GameObject* b = ui.Widget("attack", {1, 0}, {-200, 200}, {200, 200});
        b->AddComponent<Image>();
        b->AddComponent<Button>([&] { ++attacks; });
        ui.Step();
        // Measured after a step, once the layout stands, to compare with the place the stick
        // returns to.
        const UiRect home = *pad->GetComponent<RectTransform>()->ScreenRect();

        // Inside the area but well off the stick, which rests between x = 100 and 400, so only the
        // area can catch this touch.
        const Vec2 thumb = Vec2{700, 500} * scale;
        ui.Down(thumb, 1);
        ui.Step();
        EXPECT_NEAR(pad->GetComponent<RectTransform>()->ScreenRect()->center().x, thumb.x, 0.01f);
        EXPECT_NEAR(pad->GetComponent<RectTransform>()->ScreenRect()->center().y, thumb.y, 0.01f);
        // The centre moved under the finger, so the distance between them is zero. Measured from
        // the old place, the stick would jump to full deflection.
        EXPECT_EQ(stick->Direction(), Vec2(0)) << "landing does not steer";
        // On the half-size screen this is 75 points and must still be full travel: the radius
        // shrinks with the screen.
        ui.Move(thumb + Vec2{0, -150} * scale, 1);  // the travel radius up
        ui.Down(Vec2{1720, 880} * scale, 2);
        ui.Up(Vec2{1720, 880} * scale, 2);
        ui.Step();
        EXPECT_NEAR(stick->Vertical(), 1.f, kTol) << "scale " << scale;
        EXPECT_EQ(attacks, 1) << "the other thumb attacks meanwhile";

        ui.Up(thumb, 1);
        ui.Step();
        EXPECT_EQ(stick->Direction(), Vec2(0));
        const UiRect back = *pad->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_NEAR(back.center().x, home.center().x, 0.01f) << "home again";
        EXPECT_NEAR(back.center().y, home.center().y, 0.01f);

        // The area ends at x = 960 and the finger lands at 1200, or at 600 against 480 on the
        // small screen.
        ui.Down(Vec2{1200, 500} * scale, 3);  // the right half is not the stick's
        ui.Step();
        EXPECT_FALSE(stick->isHeld());
        ui.Up(Vec2{1200, 500} * scale, 3);
    }
}

}  // namespace
}  // namespace ab
