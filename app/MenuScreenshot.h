#pragma once

#include <functional>
#include <memory>

#include "platform/outside/DesktopAdMode.h"

namespace ab {

class GameWorld;
struct ScreenshotOptions;

// `arena-brawl screenshot --screen menu|characters|weapons|league|rateus|modes|exit|shortage|
// quests|daily`: the whole game in a hidden window of the asked size, opened on the menu, with
// the asked screen opened as a click would open it (the league map, the rating dialog, the coin
// shortage and the daily reward whatever the profile holds), run for
// the asked seconds of game time (fades and slides settle within the first second) and written
// as a PNG. The caller has bound the profile and provided a display.
class MenuScreenshot {
public:
    // Adds to the world once the menu has started (another screen's shot: the ad overlays);
    // what it returns is kept until the shot is written and released before the world.
    using Dressing = std::function<std::shared_ptr<void>(GameWorld& world)>;

    // The world's desktop ad service runs in `adMode`.
    static void Run(const ScreenshotOptions& options, const Dressing& dressing = {},
                    DesktopAdMode adMode = DesktopAdMode::Instant);
};

}  // namespace ab
