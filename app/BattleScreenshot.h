#pragma once

namespace ab {

struct ScreenshotOptions;

// `arena-brawl screenshot --screen result|revive|rankup|island [--arena A]`: the whole game in a
// hidden window of the asked size, started on the arena, played by BattleScreenScript up to
// the asked screen of the battle flow and written as a PNG. The caller has bound a throw-away
// copy of the profile and provided a display.
class BattleScreenshot {
public:
    static void Run(const ScreenshotOptions& options);
};

}  // namespace ab
