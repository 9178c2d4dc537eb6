#pragma once

#include <array>
#include <string>
#include <string_view>

#include "battle_ui/BattleFlowBuilder.h"

namespace ab {

class Autopilot;
class HeadlessArena;

// The scripted battles behind `arena-brawl screenshot --screen NAME`: each plays a short
// battle on autopilot and then brings one screen of the battle flow up the way a player
// would meet it, in a throw-away profile:
//   revive   the user falls in a death match; the revive offer, a second into its countdown
//   result   a death match lost after 4 kills, 2 chests and 180 coins; the result screen once
//            its rank bar has moved
//   rankup   the same battle from rank 2 with 140 of 150 experience: the rank-up window with
//            the items rank 3 unlocks
//   island   a league stage of zone 1 cleared: the user on the bonus island with the stage
//            flags, the vendors and the portal
//   bonus    the same island with the perk vendor's offer open
//   pause    the in-battle menu opened by its button, a moment into a death match
//   levelup  the level-up cards of the user's next choice, a moment into a death match
class BattleScreenScript {
public:
    static constexpr double kMaxSeconds = 120.0;  // a script that takes longer has failed

    explicit BattleScreenScript(std::string screen) : screen_(std::move(screen)) {}

    // Sets the match mode, the league's position and the profile up before the arena loads.
    void Prepare();
    // Plays `world` (dressed as `flow`) until the screen is up, one frame per call of `frame`
    // (which steps and draws the world). Returns the game time it took, or a negative value
    // when the screen never came up.
    template <typename Frame>
    double Reach(HeadlessArena& world, const BattleFlowBuilder::Flow& flow, Autopilot& pilot,
                 Frame frame);

    // One step of the script, `elapsed` seconds into it: false once the screen is up.
    bool Advance(HeadlessArena& world, const BattleFlowBuilder::Flow& flow, Autopilot& pilot,
                 double elapsed);

private:
    // True once `shown` has held for `hold` seconds.
    bool HeldFor(bool shown, double hold, double now);

    std::string screen_;
    double since_ = -1;  // when the screen's moment began
};

template <typename Frame>
double BattleScreenScript::Reach(HeadlessArena& world, const BattleFlowBuilder::Flow& flow,
                                 Autopilot& pilot, Frame frame) {
    constexpr double kFrame = 1.0 / 60.0;
    for (double t = 0; t < kMaxSeconds; t += kFrame) {
        if (!Advance(world, flow, pilot, t)) return t;
        frame();
    }
    return -1;
}

}  // namespace ab
