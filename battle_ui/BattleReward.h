#pragma once

#include <cstdint>

#include "combat/Mode.h"

namespace ab {

class PlayerInfo;
struct QuestStats;

// The profile writes of a battle's end, each payment in one write batch: the fail counter of a
// league stage, the quest statistics, the coins picked up ("reward", "battle_finish") and the
// rank experience of the kills. Either every value of a payment is stored or none is — a crash
// or a failed write in the middle never leaves half a reward. After a payment that could not
// be stored, the rank and the balance are read back from the store, so what the screens show
// is what the profile holds.
//
// "rank_up" is reported (highest rank first) for every rank above `shownRank`, the rank the
// result screen's bar showed before, once the payment is stored.
class BattleReward {
public:
    // The battle's counters added to `stats`: one more battle of `mode`, the user's kills,
    // damage, heals, chests, coins, runes and their special kills, the shortest battle, the
    // best kills, coins and level, and a dominating battle at 3 kills or more.
    static void AddQuestStats(QuestStats& stats, const PlayerInfo& user, Mode mode,
                              std::int32_t battleSeconds);

    // The first payment of a battle end. True when it was stored.
    static bool PayBattle(const PlayerInfo& user, Mode mode, std::int32_t battleSeconds,
                          int shownRank);
    // The double reward: the same coins and rank experience once more. True when stored.
    static bool PayAgain(const PlayerInfo& user, int shownRank);

private:
    static void AccumulateReward(const PlayerInfo& user);
    static bool Finish(bool stored, int shownRank);
};

}  // namespace ab
