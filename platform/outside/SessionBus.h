#pragma once

#include <chrono>
#include <string>

struct DBusConnection;

namespace ab {

// The desktop's session bus (D-Bus), reached with a deadline. libdbus's own calls wait for a
// bus without any limit while it hangs in the handshake, and so does every library that uses
// it: SDL registers on the session bus whenever one of its subsystems starts, so a bus that
// accepts the connection and then never answers (or answers a byte a second) would freeze the
// game before its first frame.
//
// CheckBeforeLibraries probes the bus once, before SDL starts: a bus that does not answer in
// time is then hidden from every library of the process (DBUS_SESSION_BUS_ADDRESS names a
// socket that cannot exist, so their connections fail at once and they go on without a bus),
// and the game's own notifications leave it alone. Call it on the main thread before other
// threads that read the environment run. Desktop only.
class SessionBus {
public:
    // The longest the game waits for the bus at a time (ms).
    static constexpr int kTimeoutMs = 1500;

    enum class Verdict {
        NoBus,        // no session bus is configured
        Unreachable,  // nothing listens there (a library fails at once too)
        Silent,       // it took the connection but did not answer in time, or hung up
        Answers,      // it registered us
    };

    // The address the game uses: DBUS_SESSION_BUS_ADDRESS, else $XDG_RUNTIME_DIR/bus when that
    // socket exists; empty when there is none.
    static std::string Address();

    // Probes the session bus (once per process; later calls return the first verdict) and
    // hides a silent one from the libraries.
    static Verdict CheckBeforeLibraries();
    // The verdict of the probe; Answers when none was made.
    static Verdict verdict();
    // Why the probe found the bus silent ("no answer to the handshake in time", "the bus hung
    // up during the handshake", …); empty otherwise.
    static const std::string& silentBecause();

    // Connects to `address` and registers on it (what dbus_bus_register does), waiting at most
    // until `deadline`; null with `error` and whether the bus was reached but did not answer
    // (`silent`). A private connection: the caller closes and unrefs it.
    static DBusConnection* Connect(const std::string& address,
                                   std::chrono::steady_clock::time_point deadline,
                                   std::string& error, bool& silent);
    static std::chrono::steady_clock::time_point Deadline() {
        return std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeoutMs);
    }
};

}  // namespace ab
