#pragma once

#include <functional>

namespace ab {

// Short vibrations when the user's combatant deals or takes damage. The device side installs a
// vibrator (SetDevice) taking a duration in milliseconds: on the desktop, the game
// controllers' rumble; without a controller, or without a device installed, nothing happens.
// `isOn` is the user's vibration switch, true until the stored setting is applied at start-up.
class VibrationHandler {
public:
    static constexpr int kDealDamageMilliseconds = 100;
    static constexpr int kTakeDamageMilliseconds = 300;

    using Device = std::function<void(int milliseconds)>;

    static inline bool isOn = true;

    static void SetDevice(Device device);
    static void DealDamage();
    static void TakeDamage();
};

}  // namespace ab
