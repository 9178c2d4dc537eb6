#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace ab {

class GameWorld;

// How a battle of the whole game began, as a replay keeps it: the arena scene that opened it,
// the match mode and the league run's place in memory (zone, arena, whether the menu reopens
// on the map), the profile, the shared generator, the clocks (ReplayState), the desktop ad
// service and the game's ad wrapper as they were (DesktopAdService::Snapshot,
// AdsIntegration::Resumable), the safe-area insets and the language. Taken when the battle's
// first arena scene has just been switched in, before its components start.
class BattleStart {
public:
    using Json = nlohmann::ordered_json;

    static Json Capture(GameWorld& world, const std::string& scene);

    // Everything that must be in place before the replay's world is built: the profile (and
    // the profile singletons dropped, to read it afresh), the clock, the language, the insets,
    // the match mode and the league run. Throws nlohmann::json::exception on a damaged start.
    static void Prepare(const Json& start);
    // The ad mode the battle was played with.
    static std::string AdMode(const Json& start);
    // In the replay's world, after its scene services have started: the ad service and
    // wrapper as they were, the game time and the fixed step's clock; then the battle's arena
    // is switched in, the generator put back and the arena's components started, as they
    // started in the game.
    // `switched` runs once the arena is in, before its components start (where the game's
    // recorder began watching it).
    static void Begin(GameWorld& world, const Json& start, const std::function<void()>& switched);
};

}  // namespace ab
