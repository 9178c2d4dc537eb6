#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/PlacementLog.h"

namespace ab {

// The summary of one headless arena run: how it ended, the game time, and one row per
// combatant placement. Printed as a table for people or as one JSON object:
//   {"ended": "died" | "cleared" | "time", "game_time": seconds,
//    ["stages": n, "stages_cleared": m,]  (a zone run only)
//    "combatants": [{"nick", "tag", "level", "kills", "coins", "chests", "damage_done",
//                    "healed", "runes", "abilities": [keys], "alive"}]}
// A zone run reports the last stage it played: its arena, how it ended and its combatants.
struct SimReport {
    std::string arena;
    std::string mode;     // "deathmatch" or "league"
    std::string ended;    // "died", "cleared" or "time"
    double gameTime = 0;  // seconds
    int stages = 0;       // stages a zone run set out to play (0: not a zone run)
    int stagesCleared = 0;
    std::vector<PlacementLog::Row> combatants;

    std::string Json() const;
    std::string Table() const;
    // The "combatants" list as the JSON holds it (a replayed battle's summary lists them so).
    static nlohmann::ordered_json CombatantsJson(const std::vector<PlacementLog::Row>& rows);
};

}  // namespace ab
