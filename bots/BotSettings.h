#pragma once

#include <array>

#include "combat/BotBrain.h"

namespace ab {

// The constants of bot behaviour: how death-match bots grow with the user's kills (the match
// controller applies them, so they live on BotBrain in combat) and how far bots scatter the
// points they walk to.
class BotSettings {
public:
    static constexpr int LevelImprovementBaseOnKills = BotBrain::LevelImprovementBaseOnKills;
    static constexpr int EquipImprovementBaseOnKills = BotBrain::EquipImprovementBaseOnKills;

    // One row of a scatter table: keys below `option` (an exclusive upper bound) scatter by
    // `value` world units. Tables are scanned in order; the first row whose option exceeds the
    // key wins, and a key beyond every row gets the table's minimum value.
    struct Dispersion {
        int option = 0;
        int value = 0;

        // Death match, keyed by the user's account rank (0-based as stored): 0-1 → 10,
        // 2-4 → 8, 5-11 → 6, 12 and above → 4.
        static const std::array<Dispersion, 3> RankBaseData;
        static constexpr int RankMinValue = 4;
        // League, keyed by LeagueManager's ActiveLeague: 0 → 7, 1 → 5, 2 → 3, 3 (all passed)
        // → 3.
        static const std::array<Dispersion, 3> LeagueBaseData;
        static constexpr int LeagueMinValue = 3;

        static int GetRankBasedValue(int rank);
        static int GetLeagueBasedValue();  // reads LeagueManager::Instance().ActiveLeague()
        static int GetLeagueBasedValue(int league);
    };
};

}  // namespace ab
