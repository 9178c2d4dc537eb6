#pragma once

#include <string>

#include "platform/core/DateTime.h"

namespace ab {

// One local notification to show at a local date and time: what it says, the names of its two
// icons (application resources) and whether tapping it dismisses it.
struct LocalNotification {
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    bool autoCancel = true;
    DateTime fireTime;  // local time, as the device's clock shows it

    bool operator==(const LocalNotification&) const = default;
};

}  // namespace ab
