#pragma once

#include <string>

#include "platform/render/Window.h"

namespace ab {

// The checked options of `arena-brawl screenshot`: a menu screen (`--screen`), a screen of the
// battle flow (`--screen`, optionally on an `--arena`) or an arena (`--arena`). Parse throws
// AppError with a message that names the option and what it accepts.
struct ScreenshotOptions {
    static constexpr double kMaxSeconds = 600.0;
    static constexpr int kMinSide = 64;
    static constexpr int kMaxSide = 4096;

    // The menu screens `--screen` can show.
    static constexpr const char* kMenuScreens[] = {"menu",   "characters", "weapons", "league",
                                                   "rateus", "modes",      "exit",    "shortage",
                                                   "quests", "daily"};
    // The battle screens (BattleScreenScript) and the arena they are played on by default.
    static constexpr const char* kBattleScreens[] = {"result", "revive", "rankup", "island",
                                                     "bonus",  "pause",  "levelup"};
    static constexpr const char* kBattleScreenArena = "Arena_1_1";

    // As typed on the command line.
    struct Raw {
        std::string screen;
        std::string arena;
        double seconds = 5.0;
        std::string size = "1280x720";
        std::string out;
    };

    std::string screen;  // a menu or battle screen, or empty for an arena
    std::string arena;   // a known arena scene, for an arena or a battle screen
    double seconds = 5.0;
    int width = 1280;
    int height = 720;
    std::string out;  // ends in .png; its folder exists

    static ScreenshotOptions Parse(const Raw& raw);
    // The window a shot is drawn in: hidden, of the asked size, without vsync.
    WindowSettings Window() const;
    static bool IsBattleScreen(const std::string& screen);
};

}  // namespace ab
