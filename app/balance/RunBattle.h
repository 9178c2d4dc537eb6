#pragma once

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ab {

// One battle of one seed of a balance run, as the seed's autoplay reported it (`autoplay
// --json`, see AutoplayReport), with what the run derives: the stages a league run reached and
// cleared. A death match has no stages (0).
struct RunBattle {
    int seed = 0;
    int number = 0;            // from 1
    std::string mode;          // "deathmatch" or "league"
    int league = 0, zone = 0;  // a league run's, from 1
    int stages = 0, stagesCleared = 0;
    std::string result;  // "died", "won" or "lost"
    int kills = 0, level = 0;
    double seconds = 0;  // the battle's game time
    bool revived = false, doubled = false;
    long long coinsPaid = 0, experiencePaid = 0;
    long long dailyIncome = 0, questIncome = 0, videoIncome = 0;  // in the menu before it
    long long buySpent = 0, upgradeSpent = 0;
    std::vector<std::string> bought;
    long long balance = 0;
    int rank = 0, rankProgress = 0;  // rank shown from 1
    int leagueAfter = 1, zonesPassed = 0;
    std::string character, weapon;
    int characterLevel = 0, weaponLevel = 0;  // shown from 1
    int itemsOwned = 0, itemsUnlocked = 0;
    std::string nextItem;
    int nextItemPrice = 0;
    bool nextAffordable = false;
    std::array<bool, 4> affordable{};  // by quality, Common … Legend
    double runSeconds = 0;             // game time of the seed's run at the battle's end

    bool IsLeague() const { return mode == "league"; }

    // One battle object of autoplay's JSON; throws nlohmann::json::exception on a missing or
    // mistyped field.
    static RunBattle FromJson(int seed, const nlohmann::json& battle);
};

// One seed's autoplay: its battles and, when it stopped early, why.
struct SeedRun {
    int seed = 0;
    std::vector<RunBattle> battles;
    std::string error;  // empty when every battle was played
};

// battles.csv: a header and a row per seed and battle, seeds in order.
std::string BattlesCsv(const std::vector<SeedRun>& runs);

}  // namespace ab
