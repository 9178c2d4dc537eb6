#include "app/Reminders.h"

#include "platform/outside/DesktopNotificationService.h"
#include "platform/outside/WebNotificationDisplay.h"
#include "platform/scene/Engine.h"
#include "profile/NotificationsManager.h"

// The browser's reminders: kept in the profile as on the desktop (the reminders command lists
// them) and shown through the page's notifications while the page is open.
namespace ab {

Reminders::Reminders(Engine& engine, std::shared_ptr<KeyValueStore> profile,
                     bool openedFromReminder)
    : engine_(engine),
      service_(std::make_shared<DesktopNotificationService>(
          std::move(profile), std::make_unique<WebNotificationDisplay>())),
      last_(std::chrono::steady_clock::now()),
      scheduled_(service_->reminders().scheduled.size()) {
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
    // New reminders come from a tap (collecting the daily reward), in the frame where the
    // browser still lets the page ask whether it may show them.
    const std::size_t scheduled = service_->reminders().scheduled.size();
    if (scheduled > scheduled_) WebNotificationDisplay::AskPermission();
    scheduled_ = scheduled;
}

}  // namespace ab
