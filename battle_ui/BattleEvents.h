#pragma once

#include <cstdint>
#include <string>

#include "combat/Mode.h"
#include "combat/SessionPerk.h"

namespace ab {

class PlayerInfo;

// The battle flow's analytics events, built in their fixed parameter order and, where the
// catalogue says so, flushed at once:
//   "player_battle_start"   a restart from the arena (flushed)
//   "player_battle_finish"  the result screen, or leaving a running battle (flushed)
//   "skill_upgrade"         a perk taken at a level-up (flushed)
//   "rank_up"               one per rank a battle's experience raised (not flushed)
// Gear ("weapon", "skin" as "{0:G}_{1}" with their levels) is the stored selection; the battle
// count is the stored count of the current mode; "account_level" is the rank + 1 at sending.
class BattleEvents {
public:
    // Where a battle was played, counted from 1 (league events only).
    struct Stage {
        int league = 1;
        int zone = 1;
        int arena = 1;
    };
    // What the two finish events report of a battle.
    struct Finish {
        Mode mode = Mode::DeathMatch;
        std::int64_t seconds = 0;  // from the match's start
        const PlayerInfo* user = nullptr;
        std::int32_t exp = 0;  // the rank experience the battle is worth
        bool revived = false;
        Stage stage;
    };

    static void BattleStart(Mode mode, const Stage& stage);
    // The result screen's event: `result` "win" or "lose" in league, "normal" in death match.
    static void ResultFinish(const Finish& finish, const std::string& result);
    // Leaving a running battle: "result" is "leave" and comes before "account_level".
    static void LeaveFinish(const Finish& finish);
    static void SkillUpgrade(Mode mode, SessionPerk::Modificator perk, int ingameLevel);
    static void RankUp(int rankNumber);

    // "death_match" or "league".
    static const char* GameModeName(Mode mode);
    // "health", "damage", "attack_speed", "crit_chance", "bleed_chance", "vampirism",
    // "move_speed".
    static const char* SkillName(SessionPerk::Modificator perk);
    // The stored battle count of `mode`.
    static std::int32_t BattleCount(Mode mode);
};

}  // namespace ab
