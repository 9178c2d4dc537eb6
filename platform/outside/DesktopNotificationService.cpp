/*
 * Keeps notification channels and scheduled reminders in one record, which is written to the store
 * as they change. Update notes when the game was opened from a reminder and, at intervals, looks
 * for reminders that have come due. Those leave the record together, and just the latest is shown.
 * The display is optional; without it, due reminders are logged and dropped.
 */
#include "platform/outside/DesktopNotificationService.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace ab {

// The store is dereferenced at once and must not be null; the display may be.
DesktopNotificationService::DesktopNotificationService(std::shared_ptr<KeyValueStore> store,
                                                       std::unique_ptr<NotificationDisplay> display)
    : store_(std::move(store)), display_(std::move(display)) {
    if (auto stored = StoredReminders::Read(*store_)) {
        record_ = std::move(*stored);
    } else {
        // Left in place: a later Send writes a good record over it.
        Log::Warn("the stored \"{}\" is not a reminder record; starting with no reminders",
                  StoredReminders::kKey);
    }
}

bool DesktopNotificationService::Store(std::string& error) {
    if (record_.Write(*store_)) return true;
    error = "the profile did not keep the reminders";
    return false;
}

bool DesktopNotificationService::RegisterChannel(const NotificationChannel& channel,
                                                 std::string& error) {
    // An id occurs once: a changed channel overwrites its old entry in place.
    auto it = std::find_if(record_.channels.begin(), record_.channels.end(),
                           [&](const NotificationChannel& c) { return c.id == channel.id; });
    if (it != record_.channels.end()) {
        if (*it == channel) return true;  // registered in an earlier run: nothing to write
        *it = channel;
    } else {
        record_.channels.push_back(channel);
    }
    return Store(error);
}

bool DesktopNotificationService::Send(const LocalNotification& notification, std::string& error) {
    if (!Channel(notification.channelId)) {
        error = "no channel \"" + notification.channelId + "\" is registered";
        return false;
    }
    record_.scheduled.push_back(notification);
    if (Store(error)) return true;
    // Takes the reminder back out, so one reported as failed does not fire later in this run.
    record_.scheduled.pop_back();
    return false;
}

// Reading clears the flag, so each opening is reported to one caller.
bool DesktopNotificationService::TakeOpenedFromNotification() {
    const bool opened = opened_;
    opened_ = false;
    return opened;
}

// The pointer leads into the record's vector and is good until a channel is added.
const NotificationChannel* DesktopNotificationService::Channel(const std::string& id) const {
    for (const NotificationChannel& c : record_.channels)
        if (c.id == id) return &c;
    return nullptr;
}

void DesktopNotificationService::Update(double elapsedSeconds) {
    if (display_ && !display_->Poll().empty()) {
        Log::Info("notifications: the game was opened from a reminder");
        opened_ = true;
    }
    sinceCheck_ += elapsedSeconds;
    if (sinceCheck_ < kCheckSeconds) return;
    // Starting again from zero means a long pause leads to one check, not a burst of catch-up
    // checks.
    sinceCheck_ = 0;
    CheckDue();
}

void DesktopNotificationService::CheckDue() {
    const DateTime now = Clock::Current().LocalNow();
    auto& scheduled = record_.scheduled;
    // Moves due reminders to the front and keeps both groups in order. At 12:00, times 13:00,
    // 11:00, 10:00 become 11:00, 10:00 and then 13:00; the first two are removed, 11:00 is shown
    // and 13:00 stays.
    const auto notDue =
        std::stable_partition(scheduled.begin(), scheduled.end(),
                              [&](const LocalNotification& n) { return n.fireTime <= now; });
    if (notDue == scheduled.begin()) return;
    const auto latest = std::max_element(
        scheduled.begin(), notDue, [](const LocalNotification& a, const LocalNotification& b) {
            return a.fireTime < b.fireTime;
        });
    // A copy is needed because the erase below destroys the element that latest points to.
    const LocalNotification due = *latest;
    const auto count = std::distance(scheduled.begin(), notDue);
    scheduled.erase(scheduled.begin(), notDue);
    std::string error;
    // Saved before the display is tried, so a reminder that cannot be shown is not attempted again
    // at the next check.
    if (!Store(error)) Log::Warn("notifications: {}", error);
    if (count > 1) Log::Info("notifications: {} reminders were due; showing the latest", count);
    if (!display_ || !display_->available()) {
        Log::Info("notifications: \"{}\" was due at {}; no notification server to show it",
                  due.title, due.fireTime.ToIsoString());
        return;
    }
    if (!display_->Show(due, Channel(due.channelId), error))
        Log::Warn("notifications: cannot show \"{}\": {}", due.title, error);
}

}  // namespace ab
