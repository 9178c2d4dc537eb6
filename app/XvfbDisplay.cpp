/*
 * Starts an Xvfb child process, learns its display number through a pipe and points DISPLAY at it
 * for as long as the object lives. The object takes over the process id as soon as the number has
 * been read or given up on, so later failures clean up through the destructor. DISPLAY belongs to
 * the whole process, so overlapping instances must be destroyed in reverse order of creation for
 * the original value to come back.
 */
#include "app/XvfbDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace ab {
namespace {

constexpr int kChildDisplayFd = 3;  // where Xvfb writes its display number

// Reads one line from `fd` within `timeoutMs`; empty on timeout or end of file.
std::string ReadLine(int fd, int timeoutMs) {
    std::string line;
    // One deadline for the whole line, so output that arrives in pieces cannot stretch the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (line.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) return {};
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0) return {};
        char buffer[64];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        // End of file comes when the child exits without having written a full line.
        if (n <= 0) return {};
        line.append(buffer, static_cast<size_t>(n));
    }
    return line.substr(0, line.find('\n'));
}

// Polls every 10 ms, and a successful waitpid also reaps the child. An error from waitpid counts
// as done too, since there is then no child to wait for.
bool WaitForExit(int pid, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid || r < 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

}  // namespace

std::unique_ptr<XvfbDisplay> XvfbDisplay::Start(int width, int height, std::string* error) {
    int fds[2];
    // Close-on-exec keeps both original pipe ends out of the child; only the copy made below gets
    // through.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        if (error) *error = "cannot make a pipe for Xvfb";
        return nullptr;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], kChildDisplayFd);  // clears close-on-exec
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string displayFd = std::to_string(kChildDisplayFd);
    std::vector<std::string> args{"Xvfb", "-displayfd", displayFd,   "-screen",
                                  "0",    screen,       "-nolisten", "tcp"};
    // These pointers lead into the strings of `args`, so that vector must stay unchanged until the
    // spawn call. The list has to end with a null pointer.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end: while it stays open, a child that dies early causes
    // no end of file and the read would last the full ten seconds.
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        if (error) *error = "cannot start Xvfb (is the xvfb package installed?)";
        return nullptr;
    }
    const std::string number = ReadLine(fds[0], kStartTimeoutMs);
    close(fds[0]);
    std::unique_ptr<XvfbDisplay> x(new XvfbDisplay());
    x->pid_ = pid;
    // Only plain digits are accepted, so "99" becomes ":99" and anything else counts as a failed
    // start.
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
        if (error) *error = "Xvfb did not report a display";
        return nullptr;  // the destructor stops it
    }
    // Copied into a string, because setenv may invalidate the pointer getenv returned.
    if (const char* old = std::getenv("DISPLAY")) {
        x->hadDisplay_ = true;
        x->previousDisplay_ = old;
    }
    x->display_ = ":" + number;
    setenv("DISPLAY", x->display_.c_str(), 1);
    return x;
}

XvfbDisplay::~XvfbDisplay() {
    // An empty name means Start gave up before touching DISPLAY, so there is nothing to restore.
    if (!display_.empty()) {
        // The flag tells a variable that was set but empty from one that did not exist, and the
        // latter is removed again.
        if (hadDisplay_)
            setenv("DISPLAY", previousDisplay_.c_str(), 1);
        else
            unsetenv("DISPLAY");
    }
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // SIGTERM gets three seconds to work. After SIGKILL the second wait collects the process,
    // which would otherwise remain as a zombie.
    if (!WaitForExit(pid_, kStopTimeoutMs)) {
        kill(pid_, SIGKILL);
        WaitForExit(pid_, kStopTimeoutMs);
    }
}

}  // namespace ab
