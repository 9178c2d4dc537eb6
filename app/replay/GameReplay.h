#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace ab {

struct ReplayBattle;

// Plays a recorded battle of the whole game again: a fresh world (GameWorld) on the recorded
// profile, its scene services started and the ad service and wrapper put back as they were,
// the battle's arena switched in at the recorded game time with the recorded generator, then
// every recorded frame with its recorded input and length (InputPlayer as the input filter),
// headless as fast as the machine allows or in a window at the recorded pace. It ends with
// the battle's summary (BattleObserver), which must be the recorded one.
class GameReplay {
public:
    struct Options {
        bool window = false;
        double speed = 1.0;  // in a window: how many times the recorded pace
    };
    struct Result {
        nlohmann::ordered_json summary;
        // Every frame was played and the battle ended with the last (false: it ended before,
        // or the viewer closed the window).
        bool complete = true;
    };

    // Throws ReplayError (damaged frames or start) or AppError (no window, broken content).
    static Result Play(const ReplayBattle& battle, const Options& options);
    // The summary for people.
    static std::string Table(const nlohmann::ordered_json& summary);
};

}  // namespace ab
