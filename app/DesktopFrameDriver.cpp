/*
 * Runs the session frame by frame on the calling thread, sleeping between frames to keep to the
 * asked rate, until the session reports that it is over.
 */
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/FrameDriver.h"
#include "app/GameSession.h"
#include "platform/device/Application.h"

namespace ab {
namespace {

// The shortest frame the loop allows now: the game's asked rate, never above the cap.
std::chrono::nanoseconds MinFrame() {
    const int asked = Application::targetFrameRate();
    const int fps = asked > 0 ? std::min(asked, FrameDriver::kMaxFramesPerSecond)
                              : FrameDriver::kMaxFramesPerSecond;
    return std::chrono::nanoseconds(1000000000 / fps);
}

}  // namespace

bool FrameDriver::DisplayAvailable() {
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* value = std::getenv(v); value && *value) return true;
    return false;
}

int FrameDriver::Run(std::unique_ptr<GameSession> session) {
    for (;;) {
        const auto start = std::chrono::steady_clock::now();
        if (!session->Frame()) return 0;
        // Measured from the frame's start, so its work counts: at 60 per second a 10 ms frame
        // sleeps about 6.7 ms, and one over 16.7 ms not at all.
        std::this_thread::sleep_until(start + MinFrame());
    }
}

}  // namespace ab
