#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/outside/LocalNotification.h"
#include "platform/outside/NotificationChannel.h"

namespace ab {

// Where the desktop shows a notification now: the session's notification server, or a test
// double. Nothing here blocks the frame: Show hands the notification over, Poll collects what
// the server has said since (the identifiers it gave and the notifications the player
// clicked). Main thread only.
class NotificationDisplay {
public:
    using Ticket = std::uint32_t;  // ours, one per Show

    virtual ~NotificationDisplay() = default;
    // Whether notifications can be shown at all (a notification server is reachable).
    virtual bool available() const = 0;
    // Hands `notification` to the server; 0 when it could not even be sent (`error` says why).
    virtual Ticket Show(const LocalNotification& notification, const NotificationChannel* channel,
                        std::string& error) = 0;
    // The tickets of notifications the player has clicked since the last Poll.
    virtual std::vector<Ticket> Poll() = 0;
};

}  // namespace ab
