#pragma once

#include <cstdint>
#include <optional>

#include "ads_analytics/BattleEvents.h"

namespace ab {

class ArenaController;
class PlayerInfo;

// What the two "player_battle_finish" senders (the result screen and leaving a battle) report
// of the user's battle, gathered in one place: the user's counters, the rank experience the
// battle is worth, the seconds since the match's start and whether the user was revived; and
// the stage (numbered from 1) in league mode only.
class BattleOutcome {
public:
    static BattleEvents::Outcome Of(const PlayerInfo& user, const ArenaController& match);
    static std::optional<BattleEvents::Stage> LeagueStage(int league, int zone, int arena);
};

}  // namespace ab
