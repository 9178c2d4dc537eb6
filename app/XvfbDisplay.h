#pragma once

#include <memory>
#include <string>

namespace ab {

// A private virtual X display (Xvfb) for drawing where the machine has no display of its own:
// screenshots, window tests and benchmarks. Start launches Xvfb on the first free display
// (Xvfb reports which through -displayfd), with a screen of the asked size and 24-bit colour,
// listening on no network port, and points DISPLAY at it; the destructor stops it (SIGTERM,
// then SIGKILL if it lingers), waits for it and restores DISPLAY. Xvfb is started through
// posix_spawnp, never through a shell.
class XvfbDisplay {
public:
    static constexpr int kStartTimeoutMs = 10000;
    static constexpr int kStopTimeoutMs = 3000;

    // Nullptr with the reason in `error` when Xvfb is missing or does not start.
    static std::unique_ptr<XvfbDisplay> Start(int width, int height, std::string* error);
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    const std::string& display() const { return display_; }  // ":N"
    int pid() const { return pid_; }

private:
    XvfbDisplay() = default;
    int pid_ = -1;
    std::string display_;
    std::string previousDisplay_;
    bool hadDisplay_ = false;
};

}  // namespace ab
