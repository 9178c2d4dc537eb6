/*
 * Collects the figures a finished or abandoned battle reports from the user's counters and the
 * match, changing neither.
 */
#include "battle_ui/BattleOutcome.h"

#include "combat/ArenaController.h"
#include "combat/PlayerInfo.h"
#include "platform/core/Clock.h"
#include "profile/RankManager.h"

namespace ab {

BattleEvents::Outcome BattleOutcome::Of(const PlayerInfo& u, const ArenaController& match) {
    BattleEvents::Outcome o;
    // Measured up to this call, so asking again later gives a longer time.
    o.timeSeconds = Clock::Current().UnixSeconds() - match.StartTime();
    o.ingameLevel = u.Level;
    o.kills = u.Kills;
    o.exp = RankManager::CalculateXp(u.Kills);
    o.rewardSoft = u.Coins;
    o.shatteredChest = u.Chests;
    o.damage = u.DamageDone;
    o.revived = match.Revived();
    return o;
}

std::optional<BattleEvents::Stage> BattleOutcome::LeagueStage(int league, int zone, int arena) {
    // Reads the static mode, which must still be that of the battle being reported.
    if (ArenaController::mode != Mode::League) return std::nullopt;
    return BattleEvents::Stage{league, zone, arena};
}

}  // namespace ab
