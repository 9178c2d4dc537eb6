/*
 * Drives the run frame by frame: the players tap first, then the world steps, then the session
 * checks the coins and the idle time. A failure at any of these points makes Frame return false,
 * which ends Run's loop.
 */
#include "app/autoplay/Autoplayer.h"

#include "app/GameWorld.h"
#include "app/autoplay/AutoplayClock.h"

namespace ab {

// session_ is declared before menu_, so its options exist when menu_ takes the policy from them.
Autoplayer::Autoplayer(GameWorld& world, AutoplayOptions options, AutoplayClock* clock)
    : world_(world), session_(world, options), menu_(session_.options.policy) {
    const int days = options.daysPerBattle;
    session_.onBattle = [this, clock, days](const BattleRecord& battle) {
        if (clock && days > 0) clock->SkipDays(days);
        if (onBattle) onBattle(battle);
    };
}

bool Autoplayer::Run() {
    while (Frame()) {
    }
    return !session_.failed();
}

bool Autoplayer::Frame() {
    if (!started_) {
        started_ = true;
        if (!world_.Start()) {
            session_.Fail("the menu scene would not load");
            return false;
        }
    }
    if (session_.failed()) return false;
    if (session_.done() && world_.menu()) return false;  // home again after the last battle
    // While the ad player has something to do, the menu and battle players sit the frame out.
    if (!ads_.Act(session_)) {
        if (const MenuSceneParts* menu = world_.menu())
            menu_.Act(session_, *menu);
        else if (const BattleSceneParts* battle = world_.battle())
            battle_.Act(session_, *battle);
        else
            session_.Wait("a scene to load");
    }
    if (session_.failed()) return false;  // what broke stays as it was found
    world_.Step(frameLength ? frameLength() : GameWorld::kFrameSeconds);
    if (afterFrame) afterFrame();
    // Has to follow Step, which carries out the taps whose coins are compared here.
    session_.AfterFrame();
    if (session_.idleSeconds() > kStuckSeconds && !session_.failed())
        session_.Fail(
            "nothing moved on for " + std::to_string(static_cast<int>(kStuckSeconds)) +
            " s of game time in " + world_.activeScene() +
            (session_.lastObstacle().empty() ? std::string() : ": " + session_.lastObstacle()));
    return !session_.failed();
}

}  // namespace ab
