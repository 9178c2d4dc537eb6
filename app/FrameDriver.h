#pragma once

#include <memory>

namespace ab {

class GameSession;

// How this platform runs the windowed game's frames (one source file per platform, chosen by
// the build): the desktop's blocking loop, paced to the frame rate the game asks for; the
// browser's animation frames, which must never block or sleep.
class FrameDriver {
public:
    static constexpr int kMaxFramesPerSecond = 240;  // a cap where vsync is not honoured

    // True when there is something to open the game window on.
    static bool DisplayAvailable();
    // Runs the session's frames until the game quits and returns the exit code. In the
    // browser the page keeps the session and calls it from then on: this never returns.
    static int Run(std::unique_ptr<GameSession> session);
};

}  // namespace ab
