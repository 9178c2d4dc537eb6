#include "platform/outside/SessionBus.h"

#include <dbus/dbus.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/core/Log.h"

namespace ab {
namespace {

using SteadyClock = std::chrono::steady_clock;

// An address no bus can be at (a path under a file), for the libraries when the real bus is
// silent: connecting fails at once with "not a directory".
constexpr const char* kNoBusAddress = "unix:path=/dev/null/arena-brawl-silent-session-bus";

struct Probe {
    std::optional<SessionBus::Verdict> verdict;
    std::string why;
};
Probe& TheProbe() {
    static Probe probe;
    return probe;
}

// Milliseconds left until `deadline`, at least 0.
int MsLeft(SteadyClock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Drives the connection's handshake until the bus accepted us, hung up or `deadline` passed.
// libdbus's own blocking calls first flush the connection, and a flush waits without any limit
// for a bus that never answers the handshake. Empty when authenticated, else why not.
std::string AuthenticateBy(DBusConnection* c, SteadyClock::time_point deadline) {
    while (!dbus_connection_get_is_authenticated(c)) {
        if (!dbus_connection_get_is_connected(c)) return "the bus hung up during the handshake";
        const int left = MsLeft(deadline);
        if (left == 0) return "no answer to the handshake in time";
        if (!dbus_connection_read_write(c, left)) return "the bus hung up during the handshake";
    }
    return {};
}

struct Error {
    DBusError e;
    Error() { dbus_error_init(&e); }
    ~Error() { dbus_error_free(&e); }
    std::string text() const {
        return dbus_error_is_set(&e) ? std::string(e.message ? e.message : e.name) : "";
    }
};

}  // namespace

std::string SessionBus::Address() {
    if (const char* a = std::getenv("DBUS_SESSION_BUS_ADDRESS"); a && *a) return a;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run) {
        std::error_code ec;
        const std::filesystem::path bus = std::filesystem::path(run) / "bus";
        if (std::filesystem::is_socket(bus, ec)) return "unix:path=" + bus.string();
    }
    return {};
}

DBusConnection* SessionBus::Connect(const std::string& address, SteadyClock::time_point deadline,
                                    std::string& error, bool& silent) {
    silent = false;
    Error e;
    DBusConnection* c = dbus_connection_open_private(address.c_str(), &e.e);
    if (!c) {
        error = e.text();
        return nullptr;
    }
    dbus_connection_set_exit_on_disconnect(c, FALSE);
    const auto fail = [&](std::string why) -> DBusConnection* {
        error = std::move(why);
        silent = true;
        dbus_connection_close(c);
        dbus_connection_unref(c);
        return nullptr;
    };
    if (std::string why = AuthenticateBy(c, deadline); !why.empty()) return fail(why);
    // What dbus_bus_register does (Hello, then keeping the unique name the bus gave us), but
    // waiting at most until `deadline`: libdbus waits 25 s for the answer.
    DBusMessage* hello = dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS,
                                                      DBUS_INTERFACE_DBUS, "Hello");
    if (!hello) return fail("out of memory");
    // Authenticated, the call's own flush only writes this short message to the socket.
    DBusMessage* reply =
        dbus_connection_send_with_reply_and_block(c, hello, std::max(MsLeft(deadline), 1), &e.e);
    dbus_message_unref(hello);
    if (!reply) {
        const bool hungUp = dbus_error_has_name(&e.e, DBUS_ERROR_DISCONNECTED);
        return fail(hungUp ? "the bus hung up before it registered us"
                           : "no answer to the registration in time (" + e.text() + ")");
    }
    const char* name = nullptr;
    const bool ok =
        dbus_message_get_args(reply, &e.e, DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID) &&
        dbus_bus_set_unique_name(c, name);
    dbus_message_unref(reply);
    if (!ok) return fail("a registration answer that is not one (" + e.text() + ")");
    return c;
}

SessionBus::Verdict SessionBus::CheckBeforeLibraries() {
    Probe& probe = TheProbe();
    if (probe.verdict) return *probe.verdict;
    const std::string address = Address();
    if (address.empty()) return *(probe.verdict = Verdict::NoBus);
    std::string error;
    bool silent = false;
    DBusConnection* c = Connect(address, Deadline(), error, silent);
    if (c) {
        dbus_connection_close(c);
        dbus_connection_unref(c);
        return *(probe.verdict = Verdict::Answers);
    }
    if (!silent) {
        Log::Debug("session bus: unreachable ({})", error);
        return *(probe.verdict = Verdict::Unreachable);
    }
    probe.why = error;
    // Every library that reads the address from now on fails at once instead of hanging.
    setenv("DBUS_SESSION_BUS_ADDRESS", kNoBusAddress, 1);
    Log::Warn("session bus: {} ({} ms); the game goes on without it", error, kTimeoutMs);
    return *(probe.verdict = Verdict::Silent);
}

SessionBus::Verdict SessionBus::verdict() {
    return TheProbe().verdict.value_or(Verdict::Answers);
}

const std::string& SessionBus::silentBecause() {
    return TheProbe().why;
}

}  // namespace ab
