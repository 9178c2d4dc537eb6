/*
 * Checks that keyboard, controller and touch all reach the game through the same on-screen
 * controls. Input set on the fixture's input state is read by the ControlsRouter, which steers the
 * joystick and clicks the buttons assigned to it; the ControllerProbe then sees the result as
 * joystick axes and callback counts. Because the probe reads the axes in FixedUpdate, movement
 * tests step two frames before looking at lastMove, while clicks are checked after one.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/ControlsRouter.h"
#include "platform/ui/VirtualJoystick.h"

namespace ab {
namespace {

constexpr float kTol = 1e-4f;

// Stands in for the game's player controller: reads the joystick's axes every physics step
// and is bound to the buttons' click callbacks.
class ControllerProbe : public Component {
public:
    // Has to be set before the first physics step, since FixedUpdate uses it without a check.
    Ref<VirtualJoystick> joystick;
    void FixedUpdate() override { lastMove = Vec2{joystick->Horizontal(), joystick->Vertical()}; }
    Vec2 lastMove{0};
    int attacks = 0;
    std::array<int, 3> abilities{};
};

// The battle HUD: joystick bottom-left, attack bottom-right, three ability buttons above it.
struct ControlsRouterTest : ::testing::Test, test::UiFixture {
    // Anchors are fractions of the screen with y pointing up, while pointer positions have y
    // pointing down: a button 200 above the bottom edge is tapped at 1080 - 200 = 880.
    ControlsRouterTest() {
        GameObject* j = Widget("joystick", {0, 0}, {250, 250}, {300, 300});  // centre (250, 830)
        j->AddComponent<Image>();
        auto* stick = j->AddComponent<VirtualJoystick>();
        probe = engine.CreateObject("player")->AddComponent<ControllerProbe>();
        probe->joystick = stick;
        attack = MakeButton("attack", {-200, 200}, [this] { ++probe->attacks; });  // (1720, 880)
        // The ability buttons end up centred at x 1420, 1570 and 1720, y 630. Each callback
        // captures its index by value, as the loop variable is gone by the time of a click.
        for (int k = 0; k < 3; ++k)
            abilityButtons[static_cast<size_t>(k)] =
                MakeButton("ability" + std::to_string(k), {-500 + 150.f * k, 450},
                           [this, k] { ++probe->abilities[static_cast<size_t>(k)]; });
        router = canvasObject->AddComponent<ControlsRouter>();
        router->joystick = stick;
        router->attackButton = attack;
        for (size_t k = 0; k < 3; ++k)
            router->abilityButtons[k] = abilityButtons[k];
    }
    Button* MakeButton(const std::string& name, Vec2 pos, std::function<void()> click) {
        GameObject* o = Widget(name, {1, 0}, pos, {120, 120});
        o->AddComponent<Image>();
        return o->AddComponent<Button>(std::move(click));
    }
    ControllerProbe* probe;
    Button* attack;
    std::array<Button*, 3> abilityButtons{};
    ControlsRouter* router;
};

TEST_F(ControlsRouterTest, KeyboardControllerAndOnScreenStickAllMoveThroughTheJoystickAxes) {
    input.state().SetKey(Key::W, true);
    Step(2);  // two frames hold at least one physics step
    EXPECT_NEAR(probe->lastMove.y, 1.f, kTol) << "W";
    input.state().SetKey(Key::W, false);
    Step(2);
    EXPECT_EQ(probe->lastMove, Vec2(0)) << "released key";

    input.state().SetPadAxis(PadAxis::LeftY, 1.f);
    Step(2);
    EXPECT_NEAR(probe->lastMove.y, 1.f, kTol) << "controller stick";
    input.state().SetPadAxis(PadAxis::LeftY, 0.f);
    Step(2);

    // The finger goes down on the stick's centre and moves up 150 pixels, half the widget's 300,
    // which is expected to give full deflection.
    Down({250, 830});
    Move({250, 680});
    Step(2);
    EXPECT_NEAR(probe->lastMove.y, 1.f, kTol) << "on-screen stick";
    input.state().SetKey(Key::D, true);
    Step(2);
    EXPECT_NEAR(probe->lastMove.y, 1.f, kTol) << "a finger on the stick wins over keys";
    Up({250, 680});
    Step(2);
    EXPECT_NEAR(probe->lastMove.x, 1.f, kTol) << "then the held key steers again";
}

TEST_F(ControlsRouterTest, SpaceJPadAAndATapAllClickTheAttackButton) {
    // One step after each press keeps the inputs in separate frames, so four ways of attacking
    // must add up to exactly four clicks.
    input.state().TapKey(Key::Space);
    Step();
    input.state().TapKey(Key::J);
    Step();
    input.state().TapPadButton(PadButton::A);
    Step();
    Tap({1720, 880});
    EXPECT_EQ(probe->attacks, 4);
}

TEST_F(ControlsRouterTest, AbilityKeysAndPadButtonsClickTheirSlotOnlyWhenTappable) {
    // Three different slots in one frame: 1 clicks the first, Y the second and 3 the third.
    input.state().TapKey(Key::Num1);
    input.state().TapPadButton(PadButton::Y);
    input.state().TapKey(Key::Num3);
    Step();
    EXPECT_EQ(probe->abilities, (std::array<int, 3>{1, 1, 1}));

    // Key 2 now meets a button that cannot be clicked, so its count stays at 1, while X still
    // raises the first slot to 2.
    abilityButtons[1]->interactable = false;  // cooling down
    input.state().TapKey(Key::Num2);
    input.state().TapPadButton(PadButton::X);
    Step();
    EXPECT_EQ(probe->abilities, (std::array<int, 3>{2, 1, 1}));

    abilityButtons[2]->gameObject().SetActive(false);  // a slot without an ability
    input.state().TapPadButton(PadButton::B);
    Step();
    EXPECT_EQ(probe->abilities[2], 1);
}

TEST_F(ControlsRouterTest, AHiddenHudTakesNoKeys) {
    // The router sits on the canvas object, so this switches off the router together with the
    // joystick and buttons below it.
    router->gameObject().SetActive(false);
    input.state().SetKey(Key::W, true);
    input.state().TapKey(Key::Space);
    Step();
    EXPECT_EQ(probe->attacks, 0);
}

}  // namespace
}  // namespace ab
