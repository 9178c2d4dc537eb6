#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/PlacementLog.h"

namespace ab {

class GameWorld;

// Watches one battle of the whole game, frame by frame, and sums it up the same way in the game
// and in its replay (the summary a replay must end with):
//   {"mode", ["league", "zone",] "arenas": [...], "result": "died" | "won" | "lost" | "left" |
//    "unfinished", "revived", "kills", "level", "coins", "coins_paid", "experience_paid",
//    "game_time", "frames", "combatants": [the last arena's, as sim's summary lists them]}
// "left": the battle ended without a result screen (the in-battle menu's Leave);
// "unfinished": the recording stopped inside it. Coins and experience paid are what the
// profile gained from the battle's start to the last frame of its result screen (the double
// reward included; nothing else in a battle pays).
class BattleObserver {
public:
    static bool IsArena(const std::string& scene);
    // Whether switching `scene` in goes on with the battle under way (a league run's later
    // arena, through the bonus island's portal) rather than starting one.
    static bool ContinuesBattle(const std::string& scene);

    // The battle's first arena has been switched in.
    void Begin(const std::string& scene);
    // A later arena of the same battle (the bonus island's portal).
    void Arena(const std::string& scene);
    // At the start of each frame of the battle: what the frame before left.
    void Observe(GameWorld& world);
    nlohmann::ordered_json Summary(bool finished) const;

private:
    std::string mode_;
    int league_ = 0, zone_ = 0;
    std::vector<std::string> arenas_;
    std::string result_;
    bool revived_ = false;
    int kills_ = 0, level_ = 0, coins_ = 0;
    long long coinsBefore_ = 0, coinsAfter_ = 0;
    long long experienceBefore_ = 0, experienceAfter_ = 0;
    double startTime_ = 0, lastTime_ = 0;
    long long frames_ = 0;
    PlacementLog placements_;
};

}  // namespace ab
