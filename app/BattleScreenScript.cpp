/*
 * Brings a battle to one named screen and reports when that screen has been up long enough to be
 * shown. Prepare writes the profile and match mode the arena will load with, so it comes first;
 * Advance is then called once per frame with the script's own clock. It lets the autopilot fight,
 * then forces the event that leads to the screen and waits. The steps share since_, which is
 * negative until the screen has been seen.
 */
#include "app/BattleScreenScript.h"

#include <algorithm>
#include <vector>

#include "app/Autopilot.h"
#include "app/HeadlessArena.h"
#include "battle_ui/BonusAdsOfferController.h"
#include "battle_ui/GameController.h"
#include "battle_ui/GameResultController.h"
#include "battle_ui/RankUpController.h"
#include "battle_ui/ReviveController.h"
#include "battle_ui/StageIndicator.h"
#include "combat/ArenaController.h"
#include "combat/Player.h"
#include "combat/PlayerInfo.h"
#include "combat/SessionUpgrades.h"
#include "league/BonusIsland.h"
#include "league/LeagueManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "profile/Preferences.h"
#include "profile/RankManager.h"

namespace ab {
namespace {

constexpr double kFightSeconds = 2.0;           // of autopilot before the script takes over
constexpr double kCountdownShownSeconds = 1.2;  // into the revive countdown
constexpr double kAfterAnimationSeconds = 0.4;  // after the rank bar stopped
// Also the hold for the in-battle menu and for the perk vendor's offer.
constexpr double kOnIslandSeconds = 0.8;        // after arriving on the island
constexpr double kCardsShownSeconds = 0.5;      // of the level-up cards
constexpr int kKills = 4;
constexpr int kChests = 2;
constexpr int kDamage = 1860;

// Adds to what the autopilot's fight already earned. Damage is only raised to 1860 when it is
// lower, so a fight that did 2000 keeps 2000.
void GiveBattle(PlayerInfo& u) {
    for (int i = 0; i < kKills; ++i)
        u.AddKill();
    for (int i = 0; i < kChests; ++i)
        u.OpenChest();
    u.DamageDone = std::max(u.DamageDone, kDamage);
    u.AvailableUpgrades = 0;  // no level-up cards under the screen
}

}  // namespace

// The first call with `shown` true starts the clock, and a later gap does not restart it; only
// Prepare does. With a hold of 0.4, a screen first shown at 5.0 gives true from 5.4 on, if it is
// shown then.
bool BattleScreenScript::HeldFor(bool shown, double hold, double now) {
    if (!shown) return false;
    if (since_ < 0) since_ = now;
    return now - since_ >= hold;
}

void BattleScreenScript::Prepare() {
    const std::string_view screen = screen_;
    since_ = -1;
    Preferences& prefs = Preferences::Instance();
    if (screen == "rankup") {
        // Stored ranks count from zero, so 1 is the second rank.
        prefs.SetRank(1);
        prefs.SetRankProgress(140);
    } else if (screen == "result") {
        prefs.SetRank(2);
        prefs.SetRankProgress(60);
    }
    // The managers are dropped after the profile is written, so that nothing they held from before
    // outlives the change, and before the league's zone is set below, which a later reset would
    // discard.
    RankManager::ResetInstance();
    LeagueManager::ResetInstance();
    if (screen == "island" || screen == "bonus") {
        ArenaController::mode = Mode::League;
        LeagueManager::Instance().SetActiveZone(0);
        LeagueManager::Instance().PrepareForBattle();
    } else {
        ArenaController::mode = Mode::DeathMatch;
    }
}

bool BattleScreenScript::Advance(HeadlessArena& world, const BattleFlowBuilder::Flow& flow,
                                 Autopilot& pilot, double t) {
    const std::string_view screen = screen_;
    ArenaController* arena = world.arena();
    Player* user = world.user();
    if (!arena || !user || !user->Info) return false;
    if (t < kFightSeconds) {
        pilot.Drive();
        return true;
    }
    if (screen == "levelup") {
        // A level gained: the battle flow opens the offer of the user's next choice.
        SessionUpgrades* panel = world.upgrades();
        // Repeated every frame until the panel is first seen, then left alone so that no second
        // offer is granted.
        if (panel && !panel->IsShown() && since_ < 0) user->Info->AvailableUpgrades = 1;
        return !HeldFor(panel && panel->IsShown(), kCardsShownSeconds, t);
    }
    if (screen == "pause") {
        if (since_ < 0 && !flow.menu.menu->activeSelf() && flow.top.menuButton)
            flow.top.menuButton->Press();
        return !HeldFor(flow.menu.menu->activeSelf(), kOnIslandSeconds, t);
    }
    if (screen == "island" || screen == "bonus") {
        // Every bot falls as soon as it appears, until the stage is cleared (the user walks on
        // meanwhile: bots appear only where the camera does not look).
        if (!arena->completionTriggered()) {
            pilot.Drive();
            // Loops over a copy, so a death that changes the arena's own list cannot upset the
            // iteration.
            for (Player* p : std::vector<Player*>(arena->Players()))
                if (p != user && !p->IsDead) p->Die(nullptr);
        }
        const bool arrived = flow.hud.stageIndicator && flow.hud.stageIndicator->isShowing();
        if (screen == "island") return !HeldFor(arrived, kOnIslandSeconds, t);
        // On the island the user walks up to the perk vendor.
        BonusAdsOfferController* offer = flow.perk.controller;
        if (arrived && offer && !offer->isShowing() && arena->BonusIsland() &&
            arena->BonusIsland()->VendorOfferAction)
            arena->BonusIsland()->VendorOfferAction(VendorType::Perk);
        return !HeldFor(offer && offer->isShowing(), kOnIslandSeconds, t);
    }
    // The figures go in before the death, so that whatever the death sets off already sees them.
    if (!user->IsDead && since_ < 0) {
        if (screen != "revive") GiveBattle(*user->Info);
        user->Die(nullptr);
    }
    ReviveController* revive = flow.revive.controller;
    if (screen == "revive")
        return !HeldFor(revive && revive->isShowing(), kCountdownShownSeconds, t);
    if (revive && revive->isShowing()) revive->Close();  // the player declines
    const GameResultController* result = flow.result.controller;
    const bool settled = result && result->isShowing() && !result->animating();
    if (screen == "rankup") {
        const RankUpController* window = flow.rankUp.controller;
        return !HeldFor(settled && window && window->isShowing(), kAfterAnimationSeconds, t);
    }
    return !HeldFor(settled, kAfterAnimationSeconds, t);
}

}  // namespace ab
