#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/CommandRegistry.h"

namespace ab {

class AppContext;

// `arena-brawl` without a sub-command: the game in a resizable window (F11 toggles
// fullscreen), straight into a death match on a random arena with the stored character and
// weapon. Keys: WASD / arrows move, Space or J attacks, 1 2 3 cast (X Y B and A on a
// controller, left stick moves; the mouse drives the on-screen joystick and buttons); while a
// level-up offer is open 1 2 3 (or a click) pick a card; R starts a new battle, Esc quits.
// Sound and music follow the stored settings.
//
// Without a display (no DISPLAY or WAYLAND_DISPLAY and no SDL_VIDEODRIVER asked for), or when
// no window can be opened, it says so on stderr and runs a short headless match with the sim
// command instead. A broken content file is never a reason for that: it ends the program with
// its error and a non-zero exit code.
class WindowedGame {
public:
    static constexpr double kFallbackSeconds = 30.0;  // the headless match's game time
    static constexpr int kMaxFramesPerSecond = 240;   // a cap where vsync is not honoured

    static int Run(AppContext& ctx, const std::vector<Command>& commands);

    // True when SDL has something to open a window on.
    static bool DisplayAvailable();
    // A random arena scene name ("Arena_1_1" … "Arena_5_3") from the shared generator.
    static std::string RandomArena();
    static void EnsureNickname();

private:
    // The game in its window; none when no window could be opened (`error` says why).
    static std::optional<int> RunWindow(AppContext& ctx, std::string* error);
};

}  // namespace ab
