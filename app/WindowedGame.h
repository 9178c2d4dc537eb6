#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/CommandRegistry.h"

namespace ab {

class AppContext;

// `arena-brawl` without a sub-command: the whole game (GameWorld) in a resizable window (F11
// toggles fullscreen), opening on the menu. The menu is driven by the mouse or touch, the
// keyboard (arrows / Tab, Enter, Esc) and a controller (d-pad or stick, A, B); in a battle WASD
// / arrows move, Space or J attacks, 1 2 3 cast (X Y B and A on a controller, left stick
// moves; the mouse drives the on-screen joystick and buttons); while a level-up offer is open
// 1 2 3 (or a click) pick a card. Sound and music follow the stored settings. The game ends
// through the menu's exit dialog or by closing the window. The platform's FrameDriver runs the
// frames (GameSession).
//
// Without a display (no DISPLAY or WAYLAND_DISPLAY and no SDL_VIDEODRIVER asked for), or when
// no window can be opened, it says so on stderr and runs a short headless match with the sim
// command instead. A broken content file is never a reason for that: it ends the program with
// its error and a non-zero exit code.
class WindowedGame {
public:
    static constexpr double kFallbackSeconds = 30.0;  // the headless match's game time

    static int Run(AppContext& ctx, const std::vector<Command>& commands);

private:
    // The game in its window; none when no window could be opened (`error` says why).
    static std::optional<int> RunWindow(AppContext& ctx, std::string* error);
};

}  // namespace ab
