/*
 * Decides what the user does in an arena scene. Act notices a new scene by its flow controller and
 * resets the per-scene state in NewScene; after that the result screen comes first, then loading,
 * then Watch with its checks, then whichever of the in-battle menu, revive offer, vendor offers
 * and island wants the frame, and the fight if none does. Flags such as offerTried_ and
 * menuExpected_ carry a decision from one frame to the next. The HUD's kills and coins, read by
 * Watch, are handed to the result player.
 */
#include "app/autoplay/BattlePlayer.h"

#include "app/Autopilot.h"
#include "app/BattleFlowWiring.h"
#include "app/GameWorld.h"
#include "app/autoplay/AutoplaySession.h"
#include "app/autoplay/ScreenReading.h"
#include "battle_ui/BonusAdsOfferController.h"
#include "battle_ui/GameController.h"
#include "battle_ui/GameResultController.h"
#include "battle_ui/ReviveController.h"
#include "battle_ui/StageIndicator.h"
#include "combat/ArenaController.h"
#include "combat/Player.h"
#include "combat/PlayerInfo.h"
#include "league/BonusIsland.h"
#include "league/LeagueManager.h"
#include "league/Portal.h"
#include "league/Vendor.h"
#include "menus/LoadingScreen.h"
#include "platform/core/TextFormat.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace ab {
namespace {

// Where the user and the bots are, for a battle that does not end.
std::string FieldSummary(const ArenaController& match) {
    const Player* user = match.Player();
    if (!user || !user->Info) return "no user";
    const Vec3 at = user->transform().position();
    int alive = 0;
    // Below zero means no bot measured yet, so with none alive the text reports 0 bots and a
    // distance of -1.
    float nearest = -1;
    for (const Player* p : match.Players()) {
        if (!p || p == user || p->IsDead) continue;
        ++alive;
        const float d = glm::length(p->transform().position() - at);
        if (nearest < 0 || d < nearest) nearest = d;
    }
    return TextFormat::F(
        "the user at ({0:F1}, {1:F1}, {2:F1}) with {3} of {4} health, {5} bots alive, the "
        "nearest {6:F1} m away",
        at.x, at.y, at.z, user->Info->CurrentHealth, user->Info->Health, alive, nearest);
}

}  // namespace

// Defined here, where Autopilot is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
BattlePlayer::BattlePlayer() = default;
BattlePlayer::~BattlePlayer() = default;

void BattlePlayer::NewScene(AutoplaySession& s, const BattleSceneParts& b) {
    // Remembered first, so that Act does not start the same scene over on the next frame, even
    // when this one fails below.
    scene_ = b.flow.controller;
    pilot_ = std::make_unique<Autopilot>(s.world.arena());
    pilot_->opensOffers = false;
    pilot_->coarseStick = s.options.coarseStick;
    result_.Reset();
    sceneStart_ = AutoplaySession::Now();
    reviveTried_ = offerTried_ = menuExpected_ = false;
    video_ = VideoWait{};
    islandStep_ = 0;
    walkStart_ = -1;
    s.checks.ForgetCombatants();
    s.Progressed();
    BattleRecord* r = s.battle();
    if (!r) {
        s.Fail("an arena scene opened that autoplay did not start");
        return;
    }
    // No arenas yet means the battle's first scene. Its later stages skip this, so the back key is
    // tried once per battle and the league and zone are those it began with.
    if (r->arenas.empty()) {
        menuChecked_ = false;
        if (r->mode == Mode::League) {
            const LeagueManager& league = LeagueManager::Instance();
            // The league counts from 0 and can run past the last one once all are passed; the cap
            // keeps the reported number within 1 to MaxLeague.
            r->league = std::min(league.ActiveLeague(), LeagueManager::MaxLeague - 1) + 1;
            r->zone = league.ActiveZone() + 1;
        }
    }
    r->arenas.push_back(s.world.activeScene());
}

void BattlePlayer::Act(AutoplaySession& s, const BattleSceneParts& b) {
    if (!b.flow.controller || !b.arena.controller) return;
    if (scene_.get() != b.flow.controller) NewScene(s, b);
    if (s.failed()) return;
    GameResultController* result = b.flow.result.controller;
    if (result && result->isShowing()) {
        if (pilot_) pilot_->Release();
        result_.Act(s, b, hudKills_, hudCoins_);
        return;
    }
    if (b.loadingScreen && b.loadingScreen->gameObject().activeSelf()) {
        s.Progressed();  // the next stage is loading
        return;
    }
    Watch(s, b);
    if (s.failed()) return;
    // The first one that returns true takes the frame and the rest are not asked, so the order is
    // the priority: an open menu comes before an offer, and an offer before walking on the island.
    if (ActOnInBattleMenu(s, b) || ActOnRevive(s, b) ||
        ActOnOffer(s, b.flow.perk.controller, b.flow.perk.accept, b.flow.perk.decline) ||
        ActOnOffer(s, b.flow.heal.controller, b.flow.heal.accept, b.flow.heal.decline) ||
        ActOnIsland(s, b))
        return;
    Fight(s, b);
}

void BattlePlayer::Watch(AutoplaySession& s, const BattleSceneParts& b) {
    const ArenaController& match = *b.arena.controller;
    // Once the match is complete and the user is gone, the numbers are left as last read, so the
    // result screen is compared with the final count.
    if (!match.completionTriggered() || match.Player()) {
        hudKills_ = ScreenReading::Number(b.flow.top.kills);
        hudCoins_ = ScreenReading::Number(b.flow.top.coins);
    }
    // Set but not cleared here, so a revive in an early stage still shows in the record after the
    // later ones.
    if (match.Revived())
        if (BattleRecord* r = s.battle()) r->revived = true;
    const NavigationWorld* nav = s.world.engine().Service<NavigationWorld>();
    const std::string broken = s.checks.CheckCombatants(match, nav ? nav->navMesh().get() : nullptr,
                                                        AutoplaySession::Now());
    if (!broken.empty()) s.Fail(broken);
    // Fight reports progress in each frame it runs, so the watchdog for idle screens would not
    // notice an endless fight; this limit does.
    if (AutoplaySession::Now() - sceneStart_ > kMaxArenaSeconds)
        s.Fail(s.world.activeScene() + " has not ended after " +
               std::to_string(static_cast<int>(kMaxArenaSeconds)) + " s of game time (" +
               FieldSummary(match) + ")");
}

bool BattlePlayer::ActOnInBattleMenu(AutoplaySession& s, const BattleSceneParts& b) {
    const bool open = ScreenReading::Shown(b.flow.menu.menu);
    // The back key was sent on an earlier call and the world has stepped since, so the menu must
    // be open by now.
    if (menuExpected_) {
        menuExpected_ = false;
        if (!open) {
            s.Fail("the back key in the battle did not open the in-battle menu");
            return true;
        }
    }
    // Stays here until Resume works: a refused tap is repeated on the next frame.
    if (open) {
        s.Tap(b.flow.menu.resume);
        return true;
    }
    const Player* user = b.arena.controller->Player();
    // Waits for a living user; if there is none at the three-second mark, the check moves to a
    // later moment or to the battle's next arena.
    if (!menuChecked_ && user && !user->IsDead &&
        AutoplaySession::Now() - sceneStart_ >= kMenuAtSeconds) {
        menuChecked_ = true;
        menuExpected_ = true;
        if (pilot_) pilot_->Release();
        s.Back();
        return true;
    }
    return false;
}

bool BattlePlayer::ActOnRevive(AutoplaySession& s, const BattleSceneParts& b) {
    ReviveController* offer = b.flow.revive.controller;
    if (!offer || !offer->isShowing()) {
        video_ = VideoWait{};
        return false;
    }
    if (!reviveTried_ && !s.options.policy.watchVideos) {
        // Does not return, so the choice between declining and waiting is made in this same frame.
        reviveTried_ = true;  // no video: the offer is declined or runs out, as below
    } else if (!reviveTried_) {
        if (s.Tap(b.flow.revive.revive)) {
            reviveTried_ = true;
            video_.Start();
        }
        return true;
    }
    if (video_.active() && !video_.Over(s, offer->adsLoader.get())) return true;
    // No video came: the offer counts down again.
    const BattleRecord* r = s.battle();
    // Battle 2 taps the decline button and battle 3 waits, so a run of several battles can meet
    // both ways out of the offer.
    if (r && r->number % 2 == 0)
        s.Tap(b.flow.revive.decline);
    else
        s.Progressed();  // the countdown runs out
    return true;
}

// Serves both the perk and the heal offer. offerTried_ is shared between them; ActOnIsland clears
// it once the offer is closed, which also tells it to walk on.
bool BattlePlayer::ActOnOffer(AutoplaySession& s, BonusAdsOfferController* offer, Button* accept,
                              Button* decline) {
    if (!offer || !offer->isShowing()) return false;
    if (pilot_) pilot_->Release();
    if (!offerTried_ && !s.options.policy.watchVideos) {
        if (s.Tap(decline)) offerTried_ = true;
        return true;
    }
    if (!offerTried_) {
        if (s.Tap(accept)) {
            offerTried_ = true;
            video_.Start();
        }
        return true;
    }
    if (video_.active() && !video_.Over(s, offer->adsLoader.get())) return true;
    s.Tap(decline);  // the video did not come: the offer stays open until declined
    return true;
}

bool BattlePlayer::ActOnIsland(AutoplaySession& s, const BattleSceneParts& b) {
    const ArenaController& match = *b.arena.controller;
    BonusIsland* island = b.arena.bonusIsland;
    Player* user = match.Player();
    // Without a completed match and a living user there is no island walk, and the frame is left
    // to Fight.
    if (!island || !match.completionTriggered() || !user || user->IsDead) return false;
    if (b.hud.stageIndicator && b.hud.stageIndicator->isShowing()) {
        pilot_->Release();
        s.Progressed();  // the user dances under the stage flags
        return true;
    }
    if (user->IsDancig) return false;  // a win: the result screen is on its way
    // The island's offers were taken or declined: on to the next stop.
    if (offerTried_) {
        // Reached only when neither offer is showing any more, so the flag means this stop is
        // finished. The walk timer is cleared too, giving the next stop its full time.
        offerTried_ = false;
        walkStart_ = -1;
        ++islandStep_;
    }
    Vec3 target{0};
    if (islandStep_ < 2) {
        const VendorType want = islandStep_ == 0 ? VendorType::Perk : VendorType::Heal;
        const Vendor* vendor = nullptr;
        for (const Vendor* v : island->gameObject().GetComponentsInChildren<Vendor>())
            if (v->type == want) vendor = v;
        // A missing vendor just skips its stop, and the next frame looks for the following one; a
        // missing portal fails the run, since it is the last stop.
        if (!vendor) {
            ++islandStep_;
            return true;
        }
        target = vendor->transform().position();
    } else {
        const Portal* portal = island->gameObject().GetComponentInChildren<Portal>();
        if (!portal) {
            s.Fail("the bonus island has no portal");
            return true;
        }
        target = portal->transform().position();
    }
    const double now = AutoplaySession::Now();
    // Timed from the first frame of this walk; -1 means not started. A walk begun at 100 s fails
    // once the time passes 115 s.
    if (walkStart_ < 0) walkStart_ = now;
    if (now - walkStart_ > kWalkSeconds) {
        s.Fail(std::string("walking into the bonus island's ") +
               (islandStep_ == 0   ? "perk vendor"
                : islandStep_ == 1 ? "heal vendor"
                                   : "portal") +
               " did nothing for " + std::to_string(static_cast<int>(kWalkSeconds)) + " s");
        return true;
    }
    pilot_->WalkTo(target);
    // Keeps the idle watchdog quiet during the walk, leaving kWalkSeconds as its limit.
    s.Progressed();
    return true;
}

void BattlePlayer::Fight(AutoplaySession& s, const BattleSceneParts& b) {
    s.Progressed();
    // Measured from the start of this arena, so each stage of a battle gets the full time before
    // the user gives up.
    if (AutoplaySession::Now() - sceneStart_ <= s.options.giveUpSeconds) {
        pilot_->Drive();
        return;
    }
    // Given up: into the nearest bot's reach, no swing, no dodge.
    const ArenaController& match = *b.arena.controller;
    const Player* user = match.Player();
    const Player* nearest = nullptr;
    float best = 0;
    for (const Player* p : match.Players()) {
        // Without a user all players are skipped, nearest stays null and the pilot is released.
        if (!p || !user || p == user || p->IsDead) continue;
        const float d = glm::length(p->transform().position() - user->transform().position());
        if (!nearest || d < best) nearest = p, best = d;
    }
    // The nearest bot is chosen anew each frame, so the walk follows one that moves and turns to
    // another when it dies.
    if (nearest)
        pilot_->WalkTo(nearest->transform().position());
    else
        pilot_->Release();
}

}  // namespace ab
