#pragma once

#include <sys/types.h>

#include <string>

#include "support/TempDir.h"

namespace ab::test {

// A D-Bus session bus of a test's own: a dbus-daemon listening on a socket in a temporary
// folder, stopped when this goes. ok() is false (and why() says why) when dbus-daemon is not
// installed or does not come up; the test then skips.
class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    bool ok() const { return pid_ > 0; }
    const std::string& why() const { return why_; }
    // "unix:path=…/bus"
    const std::string& address() const { return address_; }

private:
    TempDir dir_;
    pid_t pid_ = -1;
    std::string address_;
    std::string why_;
};

}  // namespace ab::test
