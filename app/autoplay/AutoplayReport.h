#pragma once

#include <string>
#include <vector>

#include "app/autoplay/AutoplayOptions.h"

namespace ab {

// The profile's values an autoplay run reports, as stored.
struct ProfileValues {
    long long coins = 0;
    long long skulls = 0;
    int rank = 1;  // shown from 1
    int rankProgress = 0;
    int rankThreshold = 0;
    int deathMatchCount = 0;
    int leagueCount = 0;
    int league = 1;      // shown from 1 (4 once every league is passed)
    int zonePassed = 0;  // zones of the league passed
    std::string character, weapon;
    int characterLevel = 1, weaponLevel = 1;  // shown from 1
    int charactersOwned = 0, weaponsOwned = 0;
    int dailyRewards = 0;  // collected so far

    static ProfileValues Read();
};

// What an autoplay run prints: a header and one line per battle as it ends, then a summary
// (for people); or, with --json, one object:
//   {"battles": [{"number", "mode", "league", "zone", "arenas": [...], "result", "revived",
//                 "doubled", "kills", "level", "coins_paid", "experience_paid", "rank",
//                 "balance", "game_seconds", "menu_income", "menu_spent",
//                 "daily_income", "quest_income", "video_income", "buy_spent",
//                 "upgrade_spent", "bought": [names], "character", "character_level",
//                 "weapon", "weapon_level", "rank_progress", "league_after", "zones_passed",
//                 "items_owned", "items_unlocked", "next_item", "next_item_price",
//                 "next_affordable", "affordable": {"Common": bool, … "Legend"},
//                 "run_seconds", "note"}],
//    "profile": {ProfileValues}, "error": text (only when the run broke)}
// Game times are rounded to the millisecond; nothing depends on the wall clock, so a seeded
// run prints the same bytes every time.
class AutoplayReport {
public:
    static std::string Header();
    static std::string Line(const BattleRecord& battle);
    static std::string Summary(const std::vector<BattleRecord>& battles,
                               const ProfileValues& before, const ProfileValues& after);
    static std::string Json(const std::vector<BattleRecord>& battles, const ProfileValues& after,
                            const std::string& error);
    // "deathmatch" or "league".
    static std::string ModeName(Mode mode);
};

}  // namespace ab
