#include "app/Reminders.h"

#include "platform/outside/DesktopNotificationService.h"
#include "platform/scene/Engine.h"
#include "profile/NotificationsManager.h"

// The browser build shows no reminder yet: they are kept in the profile as on the desktop (the
// reminders command lists them), and one that falls due is logged as not shown.
namespace ab {

Reminders::Reminders(Engine& engine, std::shared_ptr<KeyValueStore> profile,
                     bool openedFromReminder)
    : engine_(engine),
      service_(std::make_shared<DesktopNotificationService>(std::move(profile), nullptr)),
      last_(std::chrono::steady_clock::now()) {
    if (openedFromReminder) service_->MarkOpenedFromReminder();
    NotificationsManager::Bind(service_);
    engine_.AddSystem(this);
}

Reminders::~Reminders() {
    engine_.RemoveSystem(this);
    NotificationsManager::Bind(nullptr);
}

void Reminders::PollInput() {
    // Wall time: a reminder is due by the clock on the wall, also while the game is paused.
    const auto now = std::chrono::steady_clock::now();
    service_->Update(std::chrono::duration<double>(now - last_).count());
    last_ = now;
}

}  // namespace ab
