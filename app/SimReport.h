#pragma once

#include <string>
#include <vector>

#include "app/PlacementLog.h"

namespace ab {

// The summary of one headless arena run: how it ended, the game time, and one row per
// combatant placement. Printed as a table for people or as one JSON object:
//   {"ended": "died" | "cleared" | "time", "game_time": seconds,
//    "combatants": [{"nick", "tag", "level", "kills", "coins", "chests", "damage_done",
//                    "healed", "runes", "abilities": [keys], "alive"}]}
struct SimReport {
    std::string arena;
    std::string mode;     // "deathmatch" or "league"
    std::string ended;    // "died", "cleared" or "time"
    double gameTime = 0;  // seconds
    std::vector<PlacementLog::Row> combatants;

    std::string Json() const;
    std::string Table() const;
};

}  // namespace ab
