/*
 * Schedules the daily-reward reminders through a bound service and reports an opening of the game
 * from one. The service and the manager sit in one static Binding: Bind drops the manager before
 * it swaps the service, and the next Instance() creates another, whose constructor registers the
 * channel. A reference from Instance() must therefore not be kept across Bind or ResetInstance.
 * The methods fetch the service at each call and return early when it is null.
 */
#include "profile/NotificationsManager.h"

#include <array>
#include <string>

#include "ads_analytics/ProfileEvents.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/outside/NotificationService.h"
#include "profile/Preferences.h"
#include "profile/RankManager.h"

namespace ab {
namespace {

// Members are destroyed in reverse order, so at exit the manager goes before the binding lets go
// of the service.
struct Binding {
    std::shared_ptr<NotificationService> service;
    std::unique_ptr<NotificationsManager> instance;
};

Binding& Bound() {
    static Binding binding;
    return binding;
}

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr const char* kSmallIcon = "daily_reward_small";
constexpr const char* kLargeIcon = "daily_reward_large";

struct Reminder {
    const char* title;
    const char* text;
    // Added to the fire time: for 09:00 on the 11th, values 0 and 1 give 09:00 on the 11th and on
    // the 12th.
    int daysAfter;
};
// The two reminders of a collected daily reward, in the order they are scheduled.
constexpr std::array<Reminder, 2> kReminders{{
    {"Get your daily reward!", "New epic battles are waiting for you!", 0},
    {"Your daily reward is ready!", "Kelvrans call you to a new battle!", 1},
}};

}  // namespace

void NotificationsManager::Bind(std::shared_ptr<NotificationService> service) {
    Bound().instance.reset();
    Bound().service = std::move(service);
}

NotificationsManager& NotificationsManager::Instance() {
    if (!Bound().instance) Bound().instance.reset(new NotificationsManager());
    return *Bound().instance;
}

void NotificationsManager::ResetInstance() {
    Bind(nullptr);
}

NotificationService* NotificationsManager::service() const {
    return Bound().service.get();
}

NotificationsManager::NotificationsManager() {
    NotificationService* s = service();
    if (!s) return;
    NotificationChannel channel;
    channel.id = DailyRewardChannelId;
    channel.name = "Daily rewards";
    channel.description = "Daily rewards notifications";
    channel.importance = NotificationChannel::Importance::High;
    std::string error;
    // A refusal is only logged. The instance stays in place and later reminders are still handed
    // to the service, but registration is not tried again until a new instance is made.
    if (!s->RegisterChannel(channel, error))
        Log::Warn("cannot register the notification channel \"{}\": {}", channel.id, error);
}

void NotificationsManager::SendRewardNotification(const DateTime& fireTime) {
    NotificationService* s = service();
    if (!s) {
        Log::Debug("notifications: no service bound; the daily-reward reminders are dropped");
        return;
    }
    for (const Reminder& r : kReminders) {
        LocalNotification n;
        n.channelId = DailyRewardChannelId;
        n.title = r.title;
        n.text = r.text;
        n.smallIcon = kSmallIcon;
        n.largeIcon = kLargeIcon;
        n.autoCancel = true;
        n.fireTime = fireTime.AddDays(r.daysAfter);
        std::string error;
        if (!s->Send(n, error)) {
            Log::Warn("cannot schedule the reminder \"{}\" for {}: {}", n.title,
                      n.fireTime.ToIsoString(), error);
            return;  // the rest are dropped too
        }
    }
}

void NotificationsManager::CheckNotificationData() {
    NotificationService* s = service();
    if (!s || !s->TakeOpenedFromNotification()) return;
    const std::int64_t seconds = Clock::Current().LocalNow().SerialSeconds() -
                                 Preferences::Instance().GetRewardDate().SerialSeconds();
    // 36 hours past the date is 129600 / 86400 = 1. 20 hours before it gives 0, the same as 20
    // hours after, and 30 hours before it gives -1.
    const auto days = static_cast<std::int32_t>(seconds / kSecondsPerDay);  // toward zero
    ProfileEvents::RewardNotification(days, RankManager::Instance().Rank() + 1);
}

}  // namespace ab
