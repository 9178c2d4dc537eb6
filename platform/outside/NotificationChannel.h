#pragma once

#include <string>

namespace ab {

// A channel local notifications are posted on: its id, the name and description a player sees
// in the system's notification settings, and how insistent its notifications are.
struct NotificationChannel {
    // Importance levels, as the platform numbers them.
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    // Every other option of a channel, off unless a caller asks for it.
    bool overridesDoNotDisturb = false;  // shown even while the player asked for quiet
    bool showsBadge = false;             // marks the game's icon while one is pending
    bool flashesLight = false;           // blinks the device's notification light
    bool vibrates = false;
    int lockScreenDetail = 0;  // how much of it a locked screen shows; 0: the system's default

    bool operator==(const NotificationChannel&) const = default;
};

}  // namespace ab
