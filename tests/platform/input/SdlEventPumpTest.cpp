/*
 * Feeds hand-built SDL events through the pump into an InputState and checks what the game then
 * reads from it. Most tests call Translate directly, one event at a time, so they need no device
 * or real window; the last one goes through SDL's own queue and Pump. Either way the state is read
 * only after NextFrame, which closes the frame the events belong to. Two tests read on through
 * ControlMap, to check the controls as well as the raw input.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/ControlMap.h"
#include "platform/input/SdlEventPump.h"

namespace ab {
namespace {

// Sets the scancode and leaves the layout-dependent keysym.sym unset, so a pump that read the
// symbol would fail the key tests.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode sc, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = sc;
    e.key.repeat = repeat;
    return e;
}

SDL_Event PadButtonEvent(Uint32 type, SDL_JoystickID pad, SDL_GameControllerButton b) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.which = pad;
    e.cbutton.button = static_cast<Uint8>(b);
    return e;
}

SDL_Event PadAxisEvent(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

// googletest builds a new fixture for each test, so no held key, pad or window size carries over
// from one test to the next.
struct SdlEventPumpTest : ::testing::Test {
    void Feed(const SDL_Event& e) { pump.Translate(e, state); }
    SdlEventPump pump;
    InputState state;
};

TEST_F(SdlEventPumpTest, KeysAreReadByPositionAndRepeatsAreDropped) {
    Feed(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W));
    Feed(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_2));
    Feed(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_0));
    state.NextFrame();
    EXPECT_TRUE(state.GetKeyDown(Key::W));
    EXPECT_TRUE(state.GetKeyDown(Key::Num2));
    EXPECT_TRUE(state.GetKeyDown(Key::Num0));
    EXPECT_FALSE(state.GetKeyDown(Key::Num1));

    // Release and repeat fall in the same frame. Were the repeat taken as a press, W would end the
    // frame held with no key-up left to free it.
    Feed(KeyEvent(SDL_KEYUP, SDL_SCANCODE_W));
    Feed(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W, /*repeat=*/1));  // an OS repeat after release
    state.NextFrame();
    EXPECT_FALSE(state.GetKey(Key::W));
    EXPECT_FALSE(state.GetKeyDown(Key::W));
}

TEST_F(SdlEventPumpTest, TouchEmulatedMouseIsDroppedAndFingersAreScaledToTheWindow) {
    // The size has to be known before the finger lands: SDL gives touch positions as fractions of
    // the window, so 0.25 of 800 and 0.5 of 600 become (200, 300).
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 800;
    resize.window.data2 = 600;
    Feed(resize);

    SDL_Event fakeMouse{};
    fakeMouse.type = SDL_MOUSEBUTTONDOWN;
    fakeMouse.button.which = SDL_TOUCH_MOUSEID;
    fakeMouse.button.button = SDL_BUTTON_LEFT;
    Feed(fakeMouse);

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 4;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.5f;
    Feed(finger);

    // Mouse positions are already in window units and must pass unscaled.
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEBUTTONDOWN;
    mouse.button.button = SDL_BUTTON_LEFT;
    mouse.button.x = 10;
    mouse.button.y = 20;
    Feed(mouse);
    state.NextFrame();

    EXPECT_EQ(state.screenSize(), Vec2(800, 600));
    const auto& ev = state.pointerEvents();
    ASSERT_EQ(ev.size(), 2u) << "the touch-emulated click must not become a second pointer";
    EXPECT_EQ(ev[0].id, 4);
    EXPECT_EQ(ev[0].position, Vec2(200, 300));
    EXPECT_EQ(ev[1].id, PointerEvent::kMouse);
    EXPECT_EQ(ev[1].position, Vec2(10, 20));
}

TEST_F(SdlEventPumpTest, ControllerButtonsAndStickMapToTheGameControls) {
    Feed(PadButtonEvent(SDL_CONTROLLERBUTTONDOWN, 11, SDL_CONTROLLER_BUTTON_A));
    Feed(PadButtonEvent(SDL_CONTROLLERBUTTONDOWN, 11, SDL_CONTROLLER_BUTTON_B));
    // SDL's vertical axis grows downwards, so the lowest value has to come out as move.y = +1. The
    // tolerance covers dividing by either 32767 or 32768.
    Feed(PadAxisEvent(11, SDL_CONTROLLER_AXIS_LEFTY, -32768));  // stick pushed up
    state.NextFrame();
    const Controls c = ControlMap::Read(state);
    EXPECT_TRUE(c.attack);
    EXPECT_TRUE(c.ability[2]);
    EXPECT_NEAR(c.move.y, 1.f, 1e-4f);
    EXPECT_NEAR(c.move.x, 0.f, 1e-4f);
}

TEST_F(SdlEventPumpTest, TwoPadsActAsOneAndUnpluggingReleasesWhatThePadHeld) {
    Feed(PadButtonEvent(SDL_CONTROLLERBUTTONDOWN, 1, SDL_CONTROLLER_BUTTON_X));
    Feed(PadAxisEvent(1, SDL_CONTROLLER_AXIS_LEFTX, 32767));
    // Comes after the first pad's push, so keeping just the latest value would read 0. No
    // device-added event is fed: the axis event alone makes this pad count.
    Feed(PadAxisEvent(2, SDL_CONTROLLER_AXIS_LEFTX, 0));  // a second pad at rest
    state.NextFrame();
    EXPECT_TRUE(state.GetPadButton(PadButton::X));
    EXPECT_NEAR(state.GetPadAxis(PadAxis::LeftX), 1.f, 1e-4f) << "the resting pad must not cancel";
    EXPECT_EQ(state.padCount(), 2);

    // No button-up or centring event precedes the removal, so the release must come from the
    // removal itself. For this event type, which holds the instance id, as in button and axis
    // events.
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 1;
    Feed(removed);
    state.NextFrame();
    EXPECT_FALSE(state.GetPadButton(PadButton::X));
    EXPECT_EQ(state.GetPadAxis(PadAxis::LeftX), 0.f);
    EXPECT_EQ(state.padCount(), 1);
}

// Losing focus, a tab the browser hides and a minimised window all release what was held,
// so nothing sticks when the player comes back: keys and fingers alike.
TEST_F(SdlEventPumpTest, LosingFocusOrGoingOutOfSightReleasesHeldKeysAndFingers) {
    // All three turns share one state, so the asserts after each press also show that input works
    // again after the previous release.
    for (const Uint8 away :
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED}) {
        Feed(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_D));
        SDL_Event finger{};
        finger.type = SDL_FINGERDOWN;
        finger.tfinger.fingerId = 3;
        finger.tfinger.x = finger.tfinger.y = 0.5f;
        Feed(finger);
        state.NextFrame();
        ASSERT_TRUE(state.GetKey(Key::D));
        ASSERT_TRUE(state.IsPointerDown(3));
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = away;
        Feed(e);
        state.NextFrame();
        // Cast to int because a Uint8 would be printed as a character.
        EXPECT_FALSE(state.GetKey(Key::D)) << int(away);
        EXPECT_FALSE(state.IsPointerDown(3)) << int(away);
    }
}

TEST_F(SdlEventPumpTest, PumpDrainsSdlsQueueThroughTheHooksInOrder) {
    ASSERT_TRUE(pump.ok());
    std::vector<Uint32> hooked;
    // The hook holds a reference to a local while the pump belongs to the fixture, so the pump
    // must not run again once the test body ends.
    pump.AddEventHook([&](const SDL_Event& e) { hooked.push_back(e.type); });
    // Clears whatever SDL has already queued, since the list of hooked types is compared exactly.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event esc = KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
    ASSERT_EQ(SDL_PushEvent(&esc), 1);
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    pump.Pump(state);
    state.NextFrame();
    EXPECT_EQ(hooked, (std::vector<Uint32>{SDL_KEYDOWN, SDL_QUIT}));
    EXPECT_TRUE(state.quitRequested());
    EXPECT_TRUE(ControlMap::Read(state).back);
}

}  // namespace
}  // namespace ab
