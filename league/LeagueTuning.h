#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "league/LeagueSettings.h"

namespace ab {

// Reads and validates data/league.json, the tuning of every league stage.
//
// Schema:
//   { "leagues": [ <league>, <league>, <league> ] }            exactly 3, in league order
//   <league> = { "zones": [ <zone> × 5 ] }                      in zone order
//   <zone>   = [ <stage> × 3 ]                                  in arena order
//   <stage>  = { "players": int 7..kMaxPlayers,
//                "startLevel": int 1..kMaxStartLevel,
//                "minQuality": "Common"|"Rare"|"Epic"|"Legend",
//                "maxQuality": same names, not below minQuality,
//                "equipPoints": int 0..kMaxEquipPoints,
//                "damageMod", "abilityDamageMod", "stunMod": float kMinMod..kMaxMod }
// Every member is required. Both ends of a quality range must have character and weapon
// records in the built-in catalogue (bots draw from them). When spawn capacities are given,
// a stage's players must fit its arena: min(16, players - 5) combatants at once need that many
// spawn points. Any fault throws ContentError naming the file, the place and what was expected.
class LeagueTuning {
public:
    static constexpr const char* kFileName = "league.json";
    static constexpr int kMinPlayers = 7;  // with 6 no bot could ever be placed
    static constexpr int kMaxPlayers = 60;
    static constexpr int kMaxStartLevel = 30;
    static constexpr int kMaxEquipPoints = 60;  // 30 upgrade levels each for character and weapon
    static constexpr float kMinMod = 0.1f;
    static constexpr float kMaxMod = 5.f;
    // The most combatants that exist at once, whatever the stage (the match controller's pool).
    static constexpr int kMaxCombatantsAtOnce = 16;
    // Combatants at once in a stage of `players`: min(16, players - 5).
    static int CombatantsAtOnce(int players);

    // Spawn points of each arena, by zone then arena; 0 skips the check for that arena.
    using SpawnCapacity = std::array<std::array<int, 3>, 5>;

    static std::vector<LeagueSettings::Setting> Load(const std::filesystem::path& file,
                                                     const SpawnCapacity* capacity = nullptr);
    // The same from a parsed document; `fileName` names it in errors.
    static std::vector<LeagueSettings::Setting> Parse(const nlohmann::json& doc,
                                                      const std::string& fileName,
                                                      const SpawnCapacity* capacity = nullptr);
};

}  // namespace ab
