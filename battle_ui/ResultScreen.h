#pragma once

#include <functional>

namespace ab {

class Button;
class Engine;
class GameObject;
class GameResultController;
class LeagueCompletedController;
class Transform;
class ZoneCompletedController;

// The result screen, a screen-space canvas "Result" with the hidden screen "Screen" carrying
// the GameResultController: the title; the rank group — the rank badge, the rank bar with
// the reach of this battle's experience, the progress and the experience gained, the tiles
// of kills, damage, chests and coins, the double-reward button, and home and restart (after a
// loss) or continue (after a win); the league-completed notice with its cup; and the
// zone-completed notice built with the HUD, moved here so it shows over the screen.
// Keyboard and controller drive it; Esc or B goes home (after a loss) or continues.
class ResultScreen {
public:
    struct Actions {
        std::function<void()> home;
        std::function<void()> restart;
    };
    struct Widgets {
        GameObject* canvas = nullptr;
        GameResultController* controller = nullptr;
        LeagueCompletedController* leagueCompleted = nullptr;
        Button* doubleReward = nullptr;
        Button* home = nullptr;
        Button* restart = nullptr;
        Button* continueButton = nullptr;
        Button* leagueClose = nullptr;
    };

    static Widgets Build(Engine& engine, const Actions& actions,
                         ZoneCompletedController* zoneCompleted);
};

}  // namespace ab
