#pragma once

#include <memory>
#include <string>

#include "platform/outside/NotificationDisplay.h"
#include "platform/outside/NotificationService.h"
#include "platform/outside/StoredReminders.h"

namespace ab {

class KeyValueStore;

// The desktop stand-in for the local-notification service. Channels and scheduled reminders
// are kept in the profile store (StoredReminders), so reminders set in one run are still due
// in the next. While the game runs, Update (every frame; it looks at the clock at most once a
// second) shows a reminder whose local fire time has come on the display, then takes it off
// the schedule; of several reminders due at once only the latest is shown, so a player back
// after days away gets one reminder, not a pile. A click on a shown reminder, or a launch with
// --from-reminder (MarkOpenedFromReminder), counts as an opening of the game from a reminder.
//
// Failures never reach the game: an unavailable display only means reminders are not shown; a
// store that refuses a write fails that Send (the game logs it). Main thread only.
class DesktopNotificationService final : public NotificationService {
public:
    static constexpr double kCheckSeconds = 1.0;  // of wall time between looks at the clock

    // `display` may be null (nothing is ever shown).
    DesktopNotificationService(std::shared_ptr<KeyValueStore> store,
                               std::unique_ptr<NotificationDisplay> display);

    bool RegisterChannel(const NotificationChannel& channel, std::string& error) override;
    bool Send(const LocalNotification& notification, std::string& error) override;
    bool TakeOpenedFromNotification() override;

    void MarkOpenedFromReminder() { opened_ = true; }
    // Shows what is due and collects clicks; `elapsedSeconds` is the frame's wall time.
    void Update(double elapsedSeconds);
    // Looks at the clock now, whatever time has passed since the last look.
    void CheckDue();

    const StoredReminders& reminders() const { return record_; }
    NotificationDisplay* display() const { return display_.get(); }

private:
    bool Store(std::string& error);
    const NotificationChannel* Channel(const std::string& id) const;

    std::shared_ptr<KeyValueStore> store_;
    std::unique_ptr<NotificationDisplay> display_;
    StoredReminders record_;
    double sinceCheck_ = kCheckSeconds;  // the first Update looks at once
    bool opened_ = false;
};

}  // namespace ab
