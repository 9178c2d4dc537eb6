#pragma once

#include <memory>

#include "platform/core/DateTime.h"

namespace ab {

class NotificationService;

// The game's side of local notifications: the daily-reward channel and its two reminders, and
// the report of an opening of the game from one.
//
// A lazily created singleton. Its creation registers the channel "daily_reward_channel" once
// for the process with the bound service (Bind; the app binds the desktop service at start-up,
// tests a RecordingNotificationService). Without a bound service reminders are dropped with
// one debug line each, so tools and tests that do not care need no set-up. Failures of the
// service are logged and change nothing else. Main thread only.
class NotificationsManager {
public:
    static constexpr const char* DailyRewardChannelId = "daily_reward_channel";

    // Shares ownership of the service and drops the current instance, so the next Instance()
    // registers the channel with the new one; nullptr unbinds.
    static void Bind(std::shared_ptr<NotificationService> service);
    static NotificationsManager& Instance();
    // Drops the instance and the binding (a fresh start for tests).
    static void ResetInstance();

    // Schedules the two daily-reward reminders, for `fireTime` (local) and one day later, in
    // that order. When the service refuses one, that one and the rest are dropped and the
    // failure is logged; earlier reminders are never cancelled.
    void SendRewardNotification(const DateTime& fireTime);
    // Reports "reward_notification" when the service says the game was opened from a reminder
    // ("days_span": whole days from the stored "reward_date" to now, truncated toward zero, so
    // negative before it; "account_level").
    void CheckNotificationData();

private:
    NotificationsManager();
    NotificationService* service() const;
};

}  // namespace ab
