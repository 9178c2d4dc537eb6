#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ab {

// The battle events of the analytics catalogue: a battle started (three senders), a battle
// finished (the result screen, or the user leaving), a perk picked at a level-up and the ranks a
// battle's experience gained. Each call builds the event with its parameters in the fixed order
// and reports it; the battle start, finish and skill events are flushed at once, "rank_up" waits
// for the next flush.
//
// The senders gather the values; this class reads nothing of the profile (it sits below it), so
// callers above the profile take the stored ones from AnalyticsProfile::Loadout. Every number is
// sent as a 32-bit integer except "time" (64-bit). Main thread only.
class BattleEvents {
public:
    // The player's gear and counters every battle event carries.
    struct Loadout {
        std::string weapon;             // "{0:G}_{1}" of the stored weapon record
        std::int32_t weaponLevel = 0;   // its stored lvl, counted from 0
        std::string skin;               // "{0:G}_{1}" of the stored character record
        std::int32_t skinLevel = 0;     // its stored lvl, counted from 0
        std::int32_t battleCount = 0;   // "death_match_count" or "league_count" of the mode;
                                        // at a battle start, the value after it was raised
        std::int32_t accountLevel = 1;  // Rank + 1
    };

    // Where a League battle is played, each counted from 1. An absent stage means Death match:
    // "game_mode" is then "death_match" and no "league", "zone" or "arena" is sent.
    struct Stage {
        std::int32_t league = 1;
        std::int32_t zone = 1;
        std::int32_t arena = 1;  // a battle start always reports the zone's first arena, 1
    };

    // The user's combatant at the end of a battle.
    struct Outcome {
        std::int64_t timeSeconds = 0;  // whole seconds since the match's StartTime
        std::int32_t ingameLevel = 0;  // combatant level
        std::int32_t kills = 0;
        std::int32_t exp = 0;             // RankManager::CalculateXp of the battle
        std::int32_t rewardSoft = 0;      // coins earned
        std::int32_t shatteredChest = 0;  // chests broken
        std::int32_t damage = 0;          // damage dealt
        bool revived = false;             // "continue": 1 if revived in this battle
    };

    // "player_battle_start" from the menu's Death-match button: "game_mode" "death_match",
    // "weapon", "weapon_level", "skin", "skin_level", "battle_count", "account_level". Flushed.
    static void StartFromMenu(const Loadout& loadout);
    // "player_battle_start" from the league map: "game_mode" "league", "league", "zone",
    // "arena", then the loadout keys as above. Flushed.
    static void StartFromLeagueMap(const Loadout& loadout, const Stage& stage);
    // "player_battle_start" when a battle is restarted from the arena: the Death-match keys,
    // then in League mode "league", "zone", "arena". Flushed.
    static void Restart(const Loadout& loadout, const std::optional<Stage>& league);

    // "player_battle_finish" from the result screen: "game_mode", "time", "ingame_level",
    // "kills", "weapon", "weapon_level", "skin", "skin_level", "exp", "reward_soft",
    // "shattered_chest", "damage", "battle_count", "continue", "account_level", in League mode
    // "league", "zone", "arena", then "result": "win" or "lose" in League mode (`won`), "normal"
    // in Death match (`won` unused). Flushed.
    static void FinishOnResult(const Loadout& loadout, const Outcome& outcome,
                               const std::optional<Stage>& league, bool won);
    // "player_battle_finish" when the user leaves a running battle: the same keys up to
    // "continue", then "result" "leave", "account_level", and in League mode "league", "zone",
    // "arena" — the stage the battle scene started at. Flushed.
    static void FinishOnLeave(const Loadout& loadout, const Outcome& outcome,
                              const std::optional<Stage>& league);

    // "skill_upgrade" when the user picks a perk (picking an ability sends nothing):
    // "game_mode", "skill_name" (the perk kind's text: "health", "damage", "attack_speed",
    // "crit_chance", "bleed_chance", "vampirism", "move_speed"), "ingame_level",
    // "battle_count", "account_level". Flushed.
    static void SkillUpgrade(bool league, std::string_view skillName, std::int32_t ingameLevel,
                             std::int32_t battleCount, std::int32_t accountLevel);

    // "rank_up" with "rank_number" (a rank as shown, stored rank + 1). Not flushed.
    static void RankUp(std::int32_t rankNumber);
    // One "rank_up" for each rank above `shownRank` (the stored rank the result screen's bar
    // last showed) up to `newRank` (stored), numbered as shown, from the new rank down: from 3
    // to 5 sends 6 then 5. Nothing when newRank <= shownRank.
    static void RankUps(std::int32_t shownRank, std::int32_t newRank);
};

}  // namespace ab
