/*
 * Checks ControllerRumble::Vibrate against a virtual joystick that SDL hosts in-process, so no
 * hardware is needed. VirtualPad attaches itself on construction and can be rumbled once Open has
 * opened it; SDL then calls the Rumble callback, which appends each motor setting to told. The
 * test reads told to see the rumble start and later stop. The fixture brings up SDL's
 * game-controller subsystem before a test body creates its pad.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/input/ControllerRumble.h"

namespace ab {
namespace {

using SteadyClock = std::chrono::steady_clock;

// A game controller of SDL's own (a virtual one) that records what its motors are told.
class VirtualPad {
public:
    struct Motors {
        Uint16 low, high;
    };
    VirtualPad() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Arena Brawl test pad";
        desc.userdata = this;
        // Has no captures, because SDL wants a plain C function pointer; the pad comes back
        // through userdata, so it must stay at one address while attached. Returning 0 reports
        // success to SDL.
        desc.Rumble = [](void* self, Uint16 low, Uint16 high) {
            static_cast<VirtualPad*>(self)->told.push_back({low, high});
            return 0;
        };
        index_ = SDL_JoystickAttachVirtualEx(&desc);
    }
    ~VirtualPad() {
        // The controller is closed before the device behind it is detached.
        if (pad_) SDL_GameControllerClose(pad_);
        if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
    }
    bool Open() {
        // A failed attach leaves index_ negative, so Open fails here without handing SDL a bad
        // index.
        pad_ = index_ >= 0 ? SDL_GameControllerOpen(index_) : nullptr;
        return pad_ != nullptr;
    }
    std::vector<Motors> told;

private:
    int index_ = -1;
    SDL_GameController* pad_ = nullptr;
};

class ControllerRumbleTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            GTEST_SKIP() << "no game-controller subsystem: " << SDL_GetError();
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }
};

TEST_F(ControllerRumbleTest, WithoutAControllerNothingHappens) {
    EXPECT_EQ(ControllerRumble::Vibrate(100), 0);
}

TEST_F(ControllerRumbleTest, AnOpenControllerRumblesForTheTimeAsked) {
    VirtualPad pad;
    EXPECT_EQ(ControllerRumble::Vibrate(300), 0) << "a pad the game has not opened is left alone";
    ASSERT_TRUE(pad.Open()) << SDL_GetError();
    const auto start = SteadyClock::now();
    ASSERT_EQ(ControllerRumble::Vibrate(300), 1);
    ASSERT_EQ(pad.told.size(), 1u);
    EXPECT_EQ(pad.told[0].low, ControllerRumble::kLowMotor);
    EXPECT_EQ(pad.told[0].high, ControllerRumble::kHighMotor);

    // SDL ends the rumble itself once its time is up, when it next updates its joysticks.
    SDL_JoystickUpdate();
    // Checked only if under 250 ms have passed, since on a stalled machine the 300 ms rumble may
    // rightly be over.
    if (SteadyClock::now() - start < std::chrono::milliseconds(250)) {
        EXPECT_EQ(pad.told.size(), 1u) << "still rumbling";
    }
    // start was taken before Vibrate, so 450 ms leaves about 150 ms beyond the rumble's end.
    // Waiting alone records nothing: the stop reaches told during the update that follows.
    std::this_thread::sleep_until(start + std::chrono::milliseconds(450));
    SDL_JoystickUpdate();
    ASSERT_EQ(pad.told.size(), 2u);
    EXPECT_EQ(pad.told[1].low, 0);
    EXPECT_EQ(pad.told[1].high, 0);
    EXPECT_EQ(ControllerRumble::Vibrate(0), 0) << "no time, no rumble";
}

}  // namespace
}  // namespace ab
