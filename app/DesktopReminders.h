#pragma once

#include <chrono>
#include <memory>

#include "platform/scene/EngineSystem.h"

namespace ab {

class DesktopNotificationService;
class Engine;
class KeyValueStore;

// The windowed game's reminders: the desktop notification service over the profile store and
// the session's notification server, bound to NotificationsManager for as long as this lives,
// and looked after once per frame (as an engine system) so due reminders show and clicks on
// them are seen while the game runs. `openedFromReminder` (the --from-reminder launch option)
// counts this launch as an opening from a reminder.
class DesktopReminders final : public EngineSystem {
public:
    DesktopReminders(Engine& engine, std::shared_ptr<KeyValueStore> profile,
                     bool openedFromReminder);
    ~DesktopReminders() override;
    DesktopReminders(const DesktopReminders&) = delete;
    DesktopReminders& operator=(const DesktopReminders&) = delete;

    DesktopNotificationService& service() { return *service_; }

    void PollInput() override;

private:
    Engine& engine_;
    std::shared_ptr<DesktopNotificationService> service_;
    std::chrono::steady_clock::time_point last_;
};

}  // namespace ab
