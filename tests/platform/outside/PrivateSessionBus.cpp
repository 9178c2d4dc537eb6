/*
 * Starts a dbus-daemon as a child process with a configuration written to a temporary folder, then
 * waits for its socket file to appear. A positive pid_ means a child that the destructor has to
 * stop and reap; failed starts leave -1 and a reason. The folder is a member, so it outlasts the
 * destructor's body and with it the daemon.
 */
#include "PrivateSessionBus.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

extern char** environ;

namespace ab::test {
namespace {

constexpr const char* kDaemon = "/usr/bin/dbus-daemon";
// 200 tries of 10 ms give the daemon about 2 seconds.
constexpr int kStartTries = 200;  // of 10 ms

}  // namespace

PrivateSessionBus::PrivateSessionBus() {
    if (access(kDaemon, X_OK) != 0) {
        why_ = "dbus-daemon is not installed";
        return;
    }
    const std::string socket = (dir_.path() / "bus").string();
    const std::string config = (dir_.path() / "bus.conf").string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the daemon reads it.
    std::ofstream(config)
        << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus "
           "Configuration 1.0//EN\"\n"
           " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
           "<busconfig><type>session</type>"
           "<listen>unix:path="
        << socket
        << "</listen><auth>EXTERNAL</auth>"
           "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
           "<allow eavesdrop=\"true\"/>"
           "<allow own=\"*\"/></policy></busconfig>\n";
    std::string configArg = "--config-file=" + config;
    // Without a fork the spawned pid is the daemon itself, so the later kill and waitpid reach it.
    std::string nofork = "--nofork";
    std::vector<char*> argv{const_cast<char*>(kDaemon), configArg.data(), nofork.data(), nullptr};
    // The daemon's complaints about fd limits and refused messages are not the test's output.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawn(&pid_, kDaemon, &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        // A failed spawn leaves the pid unspecified, and the destructor must not signal some other
        // process.
        pid_ = -1;
        why_ = "cannot start dbus-daemon";
        return;
    }
    for (int i = 0; i < kStartTries; ++i) {
        if (access(socket.c_str(), F_OK) == 0) {
            address_ = "unix:path=" + socket;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    why_ = "dbus-daemon did not open its socket";
    // The child may still be running, so it is stopped and reaped here; -1 then keeps the
    // destructor from doing it again.
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

PrivateSessionBus::~PrivateSessionBus() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

}  // namespace ab::test
