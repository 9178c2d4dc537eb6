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
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    int lockScreenVisibility = 0;

    bool operator==(const NotificationChannel&) const = default;
};

}  // namespace ab
