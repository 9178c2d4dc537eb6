#pragma once

#include <cstdint>

namespace ab {

// The desktop's vibrator: a timed rumble of every game controller the game has open (the
// event pump opens them as they are plugged in). Without a controller nothing happens.
// Main thread only.
class ControllerRumble {
public:
    // Motor strengths, 0..65535: the low-frequency (heavy) and high-frequency (light) motors.
    static constexpr std::uint16_t kLowMotor = 0x7000;
    static constexpr std::uint16_t kHighMotor = 0xC000;

    // Rumbles for `milliseconds` (> 0); a new rumble replaces one still running. Returns how
    // many controllers took it.
    static int Vibrate(int milliseconds);
};

}  // namespace ab
