#pragma once

#include <cstdint>
#include <string_view>

#include "profile/QuestStats.h"

namespace ab {

// What each quest measures and how hard it is. A quest's goal grows with the number of times
// it has been completed (cc), so a quest that comes back asks for more:
//   q_1 damage 200cc+300   q_2 chests 2cc+1        q_3 bestKills 3cc+1     q_4 runes 2cc+1
//   q_6 characterUpgrades 1                        q_7 weaponUpgrades 1    q_8 bestLevel cc+2
//   q_9 kills 3cc+3        q_10 hasteRuneKills cc+1 q_11 bleedKills cc+1   q_12 heal 100cc+100
//   q_13 coins 100cc+100   q_14 bestCoins 25cc+40  q_15 dominatingCount cc+1
//   q_16 deathMatchPlayed+battleRoyalePlayed 2cc+3 q_17 battleRoyalePlayed 2cc+1
//   q_18 firstKillTime (seconds, a ceiling) 30-4cc clamped to 10..30
//   q_19 bleedSurvive 1    q_20 damageRuneKills cc+1
// The three one-time quests (q_6, q_7, q_19) keep a goal of 1. Goals saturate at the 32-bit
// limit rather than wrap for absurd stored counts.
class QuestTable {
public:
    struct Entry {
        std::string_view id;
        std::int32_t (*progress)(const QuestStats& stats);
        std::int32_t (*goal)(std::int64_t completeCount);
    };

    // The row of `id`, or nullptr for an id outside the table.
    static const Entry* Find(std::string_view id);
    // Goal of `id` after `completeCount` completions; 0 for an id outside the table.
    static std::int32_t Goal(std::string_view id, std::int32_t completeCount);

    static constexpr std::int32_t kTimeGoalStart = 30;  // seconds, never completed
    static constexpr std::int32_t kTimeGoalStep = 4;    // seconds less per completion
    static constexpr std::int32_t kTimeGoalFloor = 10;  // seconds, the hardest it gets
};

}  // namespace ab
