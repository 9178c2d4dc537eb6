#pragma once

#include <memory>
#include <optional>

#include "app/autoplay/ResultPlayer.h"
#include "app/autoplay/VideoWait.h"
#include "platform/core/Mathf.h"
#include "platform/scene/Ref.h"

namespace ab {

class Autopilot;
class AutoplaySession;
class BonusAdsOfferController;
class Button;
class GameController;
struct BattleSceneParts;

// Plays an arena scene from the user's side, one decision per frame:
//   - the fight: the battle autopilot on the joystick, attack and ability buttons and the
//     level-up cards (the battle flow opens the offers); after giveUpSeconds (the run's option)
//     in one arena the
//     player gives up, so that every battle ends: it walks into the nearest bot's reach
//     without swinging or dodging; an arena still going after kMaxArenaSeconds is a stuck
//     battle;
//   - once per battle, kMenuAtSeconds in: the back key, which must open the in-battle menu,
//     then Resume;
//   - the revive offer: Revive (a video); if no video came, or the policy never watches
//     videos, No thanks on even battles, the countdown runs out on odd ones;
//   - the bonus island, once the stage flags are gone: walks to the perk vendor, then the heal
//     vendor (each offer: Watch video once, No thanks if the video did not come or the policy
//     never watches videos), then into the portal; a vendor or portal that does nothing within
//     kWalkSeconds is a fault;
//   - the result screen (ResultPlayer).
// While the match runs it checks every combatant (AutoplayChecks) and keeps the HUD's kills
// and coins, which the result screen must pay.
class BattlePlayer {
public:
    static constexpr double kMaxArenaSeconds = 600.0;
    static constexpr double kMenuAtSeconds = 3.0;
    static constexpr double kWalkSeconds = 15.0;

    BattlePlayer();
    ~BattlePlayer();

    void Act(AutoplaySession& session, const BattleSceneParts& battle);

private:
    void NewScene(AutoplaySession& s, const BattleSceneParts& b);
    bool ActOnInBattleMenu(AutoplaySession& s, const BattleSceneParts& b);
    bool ActOnRevive(AutoplaySession& s, const BattleSceneParts& b);
    bool ActOnOffer(AutoplaySession& s, BonusAdsOfferController* offer, Button* accept,
                    Button* decline);
    bool ActOnIsland(AutoplaySession& s, const BattleSceneParts& b);
    void Fight(AutoplaySession& s, const BattleSceneParts& b);
    void Watch(AutoplaySession& s, const BattleSceneParts& b);

    Ref<GameController> scene_;
    std::unique_ptr<Autopilot> pilot_;
    ResultPlayer result_;
    double sceneStart_ = 0;
    bool menuChecked_ = false;
    bool menuExpected_ = false;
    bool reviveTried_ = false;
    VideoWait video_;
    bool offerTried_ = false;
    int islandStep_ = 0;  // 0 perk vendor, 1 heal vendor, 2 portal
    double walkStart_ = -1;
    std::optional<long long> hudKills_, hudCoins_;
};

}  // namespace ab
