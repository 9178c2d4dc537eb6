#include "app/Reminders.h"

#include "platform/outside/DbusNotificationDisplay.h"
#include "platform/outside/DesktopNotificationService.h"
#include "platform/outside/SessionBus.h"
#include "platform/scene/Engine.h"
#include "profile/NotificationsManager.h"

namespace ab {
namespace {

// The session bus is probed before SDL starts (the sound and the window come after the
// reminders), so a bus that does not answer cannot freeze SDL.
std::unique_ptr<DbusNotificationDisplay> OpenDisplay() {
    SessionBus::CheckBeforeLibraries();
    return DbusNotificationDisplay::Open();
}

}  // namespace

Reminders::Reminders(Engine& engine, std::shared_ptr<KeyValueStore> profile,
                     bool openedFromReminder)
    : engine_(engine),
      service_(std::make_shared<DesktopNotificationService>(std::move(profile), OpenDisplay())),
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
