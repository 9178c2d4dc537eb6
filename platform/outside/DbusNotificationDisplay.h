#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/outside/NotificationDisplay.h"
#include "platform/outside/SessionBus.h"

struct DBusConnection;

namespace ab {

// Desktop notifications through the freedesktop notification server
// (org.freedesktop.Notifications on the session bus, libdbus). Open connects to the session bus
// (SessionBus::Address); it never starts a bus of its own, and waits for the bus at most
// kBusTimeoutMs at a time. Without a bus, when the bus goes away or does not answer in time, or
// when the start-up probe found it silent (SessionBus::CheckBeforeLibraries), the display is
// not available and says so once in the log; nothing else changes.
//
// A notification is sent as Notify with the application name "Arena Brawl", its title and
// text, a "default" action (a click on the notification), the urgency of its channel (low for
// Low and None, normal otherwise: critical ones would never time out on the desktop), the
// hint "resident" when it must not close on a click (autoCancel false) and "desktop-entry"
// "arena-brawl" so the server shows the game's icon. The server's replies and its
// ActionInvoked and NotificationClosed signals are read without waiting, in Poll.
class DbusNotificationDisplay final : public NotificationDisplay {
public:
    static constexpr const char* kApplicationName = "Arena Brawl";
    static constexpr const char* kDesktopEntry = "arena-brawl";
    static constexpr int kExpireDefault = -1;  // the server's own time-out
    // The longest Open waits for the bus (ms): a bus that hangs costs the game's start this
    // much at most, and the reminders are then kept but not shown. Show never waits.
    static constexpr int kBusTimeoutMs = SessionBus::kTimeoutMs;

    // Connects to `address` (a D-Bus address), or when empty to the session bus found as
    // described above. Never null: an unreachable bus gives a display that is not available.
    static std::unique_ptr<DbusNotificationDisplay> Open(const std::string& address = {});
    ~DbusNotificationDisplay() override;
    DbusNotificationDisplay(const DbusNotificationDisplay&) = delete;
    DbusNotificationDisplay& operator=(const DbusNotificationDisplay&) = delete;

    bool available() const override { return connection_ != nullptr; }
    Ticket Show(const LocalNotification& notification, const NotificationChannel* channel,
                std::string& error) override;
    std::vector<Ticket> Poll() override;

private:
    DbusNotificationDisplay() = default;
    void Disconnect(const std::string& why);

    DBusConnection* connection_ = nullptr;
    Ticket nextTicket_ = 1;
    std::map<std::uint32_t, Ticket> awaitingReply_;  // message serial → ticket
    std::map<std::uint32_t, Ticket> shown_;          // the server's notification id → ticket
};

}  // namespace ab
