#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct DBusConnection;

namespace ab::test {

// A freedesktop notification server for tests, on a given bus: it owns the name
// org.freedesktop.Notifications, answers Notify with ids 1, 2, … and records each call, and
// can send the signals a player's click makes. Pump handles what has arrived.
class FakeNotificationServer {
public:
    struct Call {
        std::string appName, appIcon, summary, body;
        std::vector<std::string> actions;
        std::map<std::string, std::string> hints;  // rendered as text: bytes and bools as numbers
        std::int32_t expire = 0;
    };

    explicit FakeNotificationServer(const std::string& address);
    ~FakeNotificationServer();
    FakeNotificationServer(const FakeNotificationServer&) = delete;
    FakeNotificationServer& operator=(const FakeNotificationServer&) = delete;

    bool ok() const { return connection_ != nullptr; }
    // Handles every message that arrives within `milliseconds`.
    void Pump(int milliseconds = 50);
    const std::vector<Call>& calls() const { return calls_; }
    // The player clicks notification `id` (ActionInvoked "default", then NotificationClosed).
    void Click(std::uint32_t id);

private:
    DBusConnection* connection_ = nullptr;
    std::vector<Call> calls_;
};

}  // namespace ab::test
