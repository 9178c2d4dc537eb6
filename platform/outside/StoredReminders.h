#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/outside/LocalNotification.h"
#include "platform/outside/NotificationChannel.h"

namespace ab {

class KeyValueStore;

// The desktop's scheduled reminders and their channels, kept in the profile store under kKey
// so they outlive the process, as JSON:
//   {"channels":[{"id":"daily_reward_channel","name":"Daily rewards","description":"…",
//                 "importance":4,"overridesDoNotDisturb":false,"showsBadge":false,
//                 "flashesLight":false,"vibrates":false,"lockScreenDetail":0}],
//    "scheduled":[{"channelId":"daily_reward_channel","title":"…","text":"…",
//                  "smallIcon":"daily_reward_small","largeIcon":"daily_reward_large",
//                  "autoCancel":true,"fireTime":"2026-03-06T09:00:00"}]}
// fireTime is local time; a channel option missing from a record reads as off. Reading a
// missing key gives an empty record; a stored text that is not such a record reads as none
// (the caller decides what to tell).
struct StoredReminders {
    static constexpr std::string_view kKey = "desktop_reminders";

    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> scheduled;

    static std::optional<StoredReminders> Read(const KeyValueStore& store);
    // False when the store refused the write (it has logged why).
    bool Write(KeyValueStore& store) const;

    static std::string ToJson(const StoredReminders& record);
    static std::optional<StoredReminders> FromJson(std::string_view text);

    bool operator==(const StoredReminders&) const = default;
};

}  // namespace ab
