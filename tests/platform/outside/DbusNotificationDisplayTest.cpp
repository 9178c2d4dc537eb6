/*
 * Runs the notification display against a private session bus with a fake notification server, and
 * against buses that are absent, silent or hanging up. Show hands out a ticket at once, and later
 * polls pick up the server's answers and turn its clicks back into tickets. The server and the
 * display are driven in turn by the test, so each needs its share of calls before anything moves.
 * Without a bus the display still exists and can be called, but reports itself unavailable.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "FakeNotificationServer.h"
#include "PrivateSessionBus.h"
#include "platform/outside/DbusNotificationDisplay.h"
#include "support/TempDir.h"

namespace ab {
namespace {

LocalNotification Reminder(bool autoCancel = true) {
    LocalNotification n;
    n.channelId = "daily_reward_channel";
    n.title = "Get your daily reward!";
    n.text = "New epic battles are waiting for you!";
    n.smallIcon = "daily_reward_small";
    n.largeIcon = "daily_reward_large";
    n.autoCancel = autoCancel;
    n.fireTime = DateTime{2026, 3, 6, 9, 0, 0};
    return n;
}

// Polls the display while the server pumps, until it reports clicks or time runs out.
std::vector<NotificationDisplay::Ticket> PollWhilePumping(DbusNotificationDisplay& display,
                                                          test::FakeNotificationServer& server) {
    // Returns with the first batch that isn't empty. A caller that expects no click therefore
    // waits through all 40 rounds.
    for (int i = 0; i < 40; ++i) {
        server.Pump(5);
        auto clicked = display.Poll();
        if (!clicked.empty()) return clicked;
    }
    return {};
}

TEST(DbusNotificationDisplayTest, ShowsOnTheSessionServerAndReportsAClick) {
    test::PrivateSessionBus bus;
    // Where a private bus can't be started the test is skipped, since that says nothing about the
    // display.
    if (!bus.ok()) GTEST_SKIP() << bus.why();
    test::FakeNotificationServer server(bus.address());
    ASSERT_TRUE(server.ok());
    auto display = DbusNotificationDisplay::Open(bus.address());
    ASSERT_TRUE(display->available());

    NotificationChannel channel;
    channel.id = "daily_reward_channel";
    channel.importance = NotificationChannel::Importance::High;
    std::string error;
    const auto first = display->Show(Reminder(), &channel, error);
    ASSERT_NE(first, 0u) << error;
    const auto second = display->Show(Reminder(false), nullptr, error);
    ASSERT_NE(second, 0u) << error;
    for (int i = 0; i < 40 && server.calls().size() < 2; ++i) {
        server.Pump(5);
        display->Poll();  // takes the server's ids
    }
    ASSERT_EQ(server.calls().size(), 2u);
    const auto& call = server.calls()[0];
    EXPECT_EQ(call.appName, "Arena Brawl");
    EXPECT_EQ(call.summary, "Get your daily reward!");
    EXPECT_EQ(call.body, "New epic battles are waiting for you!");
    // In the desktop notification standard the action key "default" is the one invoked by a click
    // on the notification itself. Its label is the title.
    EXPECT_EQ(call.actions, (std::vector<std::string>{"default", "Get your daily reward!"}));
    // A channel of High importance is sent as urgency 1, which the notification standard calls
    // normal. Critical would be 2.
    EXPECT_EQ(call.hints.at("urgency"), "1");
    EXPECT_EQ(call.hints.at("resident"), "0");
    EXPECT_EQ(call.hints.at("desktop-entry"), "arena-brawl");
    // An expiry of -1 leaves it to the server how long the notification stays up.
    EXPECT_EQ(call.expire, -1);
    EXPECT_EQ(server.calls()[1].hints.at("resident"), "1") << "not auto-cancelled: stays";

    // The click names the server's id, 2 for the second notification, but Poll answers with the
    // ticket that Show returned for it.
    server.Click(2);
    EXPECT_EQ(PollWhilePumping(*display, server), std::vector<NotificationDisplay::Ticket>{second});
    server.Click(2);  // closed already: no longer ours
    EXPECT_TRUE(PollWhilePumping(*display, server).empty());
}

// Open still returns an object when there is no bus, so callers need no null check. Show answers
// with ticket 0 and fills in the error, and Poll reports nothing.
TEST(DbusNotificationDisplayTest, NoBusMeansNotAvailableAndNothingElse) {
    const auto display = DbusNotificationDisplay::Open("unix:path=/nonexistent/arena-brawl-bus");
    EXPECT_FALSE(display->available());
    std::string error;
    EXPECT_EQ(display->Show(Reminder(), nullptr, error), 0u);
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(display->Poll().empty());
}

// A bus that hangs: its socket takes the connection and never says a word.
// A bus socket that takes connections and then never answers, or (`hangUp`) closes each one
// at once.
class SilentBus {
public:
    // Nobody has to accept for the silent case: once the socket listens, the kernel completes
    // connections into the backlog, so the client connects, writes its handshake and hears
    // nothing.
    explicit SilentBus(bool hangUp = false) {
        fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        const std::string path = (dir_ / "bus").string();
        // The address starts zeroed and the copy leaves its last byte alone, so the path stays
        // null-terminated.
        path.copy(addr.sun_path, sizeof addr.sun_path - 1);
        ok_ = fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
              listen(fd_, 4) == 0;
        address_ = "unix:path=" + path;
        // The thread accepts a single connection and ends, so one hanging up bus serves one
        // connection attempt.
        if (ok_ && hangUp)
            closer_ = std::thread([fd = fd_] {
                const int c = accept(fd, nullptr, nullptr);
                if (c >= 0) close(c);
            });
    }
    ~SilentBus() {
        // The order matters. Shutting the socket down wakes a thread still blocked in accept, so
        // the join can finish. Closing comes last because the thread uses the descriptor until
        // then, and its number could be reused.
        if (fd_ >= 0) shutdown(fd_, SHUT_RDWR);
        if (closer_.joinable()) closer_.join();
        if (fd_ >= 0) close(fd_);
    }
    bool ok() const { return ok_; }
    const std::string& address() const { return address_; }

private:
    test::TempDir dir_;
    int fd_ = -1;
    bool ok_ = false;
    std::string address_;
    std::thread closer_;
};

TEST(SessionBusTest, ABusThatIsSilentHangsUpOrIsNotThereIsToldApart) {
    struct Case {
        const char* what;
        std::optional<bool> hangUp;  // none: nothing listens
        const char* error;
        bool silent;
    };
    const Case cases[] = {
        {"silent", false, "no answer to the handshake in time", true},
        {"hangs up", true, "hung up", true},
        {"not there", std::nullopt, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<SilentBus> bus;
        if (c.hangUp) bus.emplace(*c.hangUp);
        const std::string address = bus ? bus->address() : "unix:path=/nonexistent/bus";
        std::string error;
        // Starts out true so that the "not there" case passes only if Connect itself writes false.
        bool silent = true;
        DBusConnection* connection =
            SessionBus::Connect(address, SessionBus::Deadline(), error, silent);
        EXPECT_EQ(connection, nullptr);
        EXPECT_EQ(silent, c.silent);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(DbusNotificationDisplayTest, ABusThatHangsCostsTheStartOnlyTheShortTimeOut) {
    SilentBus bus;
    ASSERT_TRUE(bus.ok());
    const auto start = std::chrono::steady_clock::now();
    const auto display = DbusNotificationDisplay::Open(bus.address());
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(display->available());
    // libdbus alone would wait its default 25 s for the bus's answer.
    EXPECT_LT(waited, std::chrono::milliseconds(4 * DbusNotificationDisplay::kBusTimeoutMs));
    std::string error;
    EXPECT_EQ(display->Show(Reminder(), nullptr, error), 0u);
    EXPECT_TRUE(display->Poll().empty());
}

TEST(DbusNotificationDisplayTest, TheSessionAddressComesFromTheEnvironmentOnly) {
    const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied into a string because the pointer getenv returns may no longer be valid once the
    // variable is changed.
    const std::optional<std::string> keep =
        saved ? std::optional<std::string>(saved) : std::nullopt;
    const char* run = std::getenv("XDG_RUNTIME_DIR");
    const std::optional<std::string> keepRun = run ? std::optional<std::string>(run) : std::nullopt;
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/tmp/x", 1);
    EXPECT_EQ(SessionBus::Address(), "unix:path=/tmp/x");
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    // The runtime folder is the usual second place to find a session bus, so it is pointed at a
    // path that doesn't exist.
    setenv("XDG_RUNTIME_DIR", "/nonexistent", 1);
    EXPECT_EQ(SessionBus::Address(), "") << "no bus is started for us";
    // The bus address is already unset here and needs restoring only if it had a value. The
    // runtime folder was overwritten, so it has to be put back or removed.
    if (keep) setenv("DBUS_SESSION_BUS_ADDRESS", keep->c_str(), 1);
    if (keepRun)
        setenv("XDG_RUNTIME_DIR", keepRun->c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
}

TEST(DbusNotificationDisplayTest, ABusThatGoesAwayIsLoggedAndLeavesTheDisplayUnavailable) {
    auto bus = std::make_unique<test::PrivateSessionBus>();
    if (!bus->ok()) GTEST_SKIP() << bus->why();
    auto display = DbusNotificationDisplay::Open(bus->address());
    ASSERT_TRUE(display->available());
    bus.reset();
    // The loss is noticed while polling, so the test polls up to 50 times with 10 ms between,
    // about half a second, and stops as soon as the display gives up.
    for (int i = 0; i < 50 && display->available(); ++i) {
        display->Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(display->available());
}

}  // namespace
}  // namespace ab
