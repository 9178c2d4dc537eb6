#pragma once

namespace ab {

class PlayerInfo;

// What the match controller tells the battle flow about kills: implemented by a component on the
// scene object tagged "GameController" (absent in headless runs, where nobody is told).
class BattleFlowListener {
public:
    // A kill with a killer, for the kill feed.
    virtual void ShowKill(const PlayerInfo& who, const PlayerInfo& whom) = 0;
    // A kill by the user, before it is counted: who.Kills is the number of earlier kills.
    virtual void ShowStreak(const PlayerInfo& who) = 0;

protected:
    ~BattleFlowListener() = default;
};

}  // namespace ab
