#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

#include "platform/scene/EngineSystem.h"

namespace ab {

class DesktopNotificationService;
class Engine;
class KeyValueStore;

// The windowed game's reminders: the notification service over the profile store, bound to
// NotificationsManager for as long as this lives, and looked after once per frame (as an engine
// system) so due reminders show and clicks on them are seen while the game runs.
// `openedFromReminder` (the --from-reminder launch option) counts this launch as an opening
// from a reminder. On the desktop (DesktopReminders.cpp) they show through the session's
// notification server, and making them first probes the session bus before SDL may (see
// SessionBus::CheckBeforeLibraries), so the game session makes them before its sound and window;
// in the browser (WebReminders.cpp) through the page's notifications while the page is open
// (WebNotificationDisplay), asking the player's leave once reminders are set.
class Reminders final : public EngineSystem {
public:
    Reminders(Engine& engine, std::shared_ptr<KeyValueStore> profile, bool openedFromReminder);
    ~Reminders() override;
    Reminders(const Reminders&) = delete;
    Reminders& operator=(const Reminders&) = delete;

    DesktopNotificationService& service() { return *service_; }

    void PollInput() override;

private:
    Engine& engine_;
    std::shared_ptr<DesktopNotificationService> service_;
    std::chrono::steady_clock::time_point last_;
    std::size_t scheduled_ = 0;  // reminders on the schedule at the last look (the browser's)
};

}  // namespace ab
