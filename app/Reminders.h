#pragma once

#include <chrono>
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
// notification server; the browser build (WebReminders.cpp) keeps them in the profile and shows
// none.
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
};

}  // namespace ab
