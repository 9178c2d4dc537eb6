#pragma once

#include <string>

#include "platform/outside/LocalNotification.h"
#include "platform/outside/NotificationChannel.h"

namespace ab {

// The device's local-notification service as the game sees it: channels, notifications
// scheduled for a local time, and whether the application was opened from one. Calls are
// synchronous and never throw; a failure returns false and says why in `error`.
// Main thread only.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual bool RegisterChannel(const NotificationChannel& channel, std::string& error) = 0;
    // Schedules `notification` on its channel. The service's identifier for it is not needed
    // by the game and not returned.
    virtual bool Send(const LocalNotification& notification, std::string& error) = 0;
    // True once for each opening of the application from a notification (a tap on one, or a
    // launch the system made for one); false afterwards until the next such opening.
    virtual bool TakeOpenedFromNotification() = 0;
};

}  // namespace ab
