#pragma once

#include "app/autoplay/AdPlayer.h"
#include "app/autoplay/AutoplaySession.h"
#include "app/autoplay/BattlePlayer.h"
#include "app/autoplay/MenuPlayer.h"

namespace ab {

class AutoplayClock;
class GameWorld;

// The whole game played headless, many battles in a row, through the screens a player meets:
// from the menu (daily reward, quests, shopping, the mode and the league map) into a battle
// (the autopilot, the revive offer, the bonus island), through the result screen (payment,
// double reward, rank-up window) and home again. Every action is a tap on a button (UiTap),
// the back key, or the battle controls the autopilot drives; nothing calls a screen's
// controller behind its back. Each frame the outside services' screens go first (AdPlayer),
// then the menu's or the battle's player. The game's rules are checked as it goes
// (AutoplayChecks); the first one that breaks ends the run, and so does a screen where nothing
// moves on for kStuckSeconds of game time.
//
// The world must be built and its profile bound; Run loads the menu.
class Autoplayer {
public:
    static constexpr double kStuckSeconds = 30.0;

    // `clock` (may be null) skips options.daysPerBattle days after every battle.
    Autoplayer(GameWorld& world, AutoplayOptions options, AutoplayClock* clock);

    // Plays until the run's battles are done and the menu is back, or something broke; true
    // when everything held (else session().error() says what broke).
    bool Run();
    // One frame: what the screens do, the frame, the checks after it. False once the run is
    // over.
    bool Frame();

    // Hears of every battle as it ends (after the clock skipped its days).
    std::function<void(const BattleRecord&)> onBattle;
    // The length of each frame (default: GameWorld::kFrameSeconds), and what follows each
    // frame (nothing): a run in a window draws its frames and steps them as they come.
    std::function<double()> frameLength;
    std::function<void()> afterFrame;

    AutoplaySession& session() { return session_; }
    const AdPlayer& ads() const { return ads_; }
    const MenuPlayer& menu() const { return menu_; }

private:
    GameWorld& world_;
    AutoplaySession session_;
    AdPlayer ads_;
    MenuPlayer menu_;
    BattlePlayer battle_;
    bool started_ = false;
};

}  // namespace ab
