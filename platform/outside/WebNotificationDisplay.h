#pragma once

#include "platform/outside/NotificationDisplay.h"

namespace ab {

// Reminders shown through the browser's notifications (the Notification API) while the
// game's page is open; a page that is closed shows none, since a browser wakes no page at a
// set time. The browser asks the player once whether the page may show notifications; a page
// served over plain http from another machine (not 127.0.0.1) may not ask at all, and then,
// as when the player said no, reminders are only kept in the profile. A click on a shown
// reminder brings the game's tab forward and counts as opening the game from it.
class WebNotificationDisplay final : public NotificationDisplay {
public:
    bool available() const override;
    Ticket Show(const LocalNotification& notification, const NotificationChannel* channel,
                std::string& error) override;
    std::vector<Ticket> Poll() override;
    // Asks the player for permission when it has not been asked yet; call right after a tap
    // (collecting the daily reward), when the browser lets a page ask.
    static void AskPermission();

private:
    Ticket next_ = 1;
};

}  // namespace ab
