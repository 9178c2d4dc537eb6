/*
 * Connects the running match to the battle's screens. Start hands callbacks to the match
 * controller, the bonus island and the level-up chooser. From then on the match drives the revive,
 * result and stage flows through them, while Update polls the user's record for the HUD, pending
 * upgrades and the back key. Offers answer later through callbacks of their own, which look up the
 * controller and the match again before touching them. The allow flags limit what can still be
 * offered, and the start numbers hold the stage that the result screen is told about.
 */
#include "battle_ui/GameController.h"

#include <algorithm>
#include <string>

#include "ads_analytics/AdsIntegration.h"
#include "ads_analytics/AnalyticsProfile.h"
#include "ads_analytics/BattleEvents.h"
#include "battle_ui/BonusAdsOfferController.h"
#include "battle_ui/GameResultController.h"
#include "battle_ui/PortalGuide.h"
#include "battle_ui/ReviveController.h"
#include "battle_ui/StageIndicator.h"
#include "battle_ui/Summary.h"
#include "combat/ArenaController.h"
#include "combat/Player.h"
#include "combat/PlayerInfo.h"
#include "combat/SessionPerk.h"
#include "combat/SessionUpgrades.h"
#include "league/BonusIsland.h"
#include "league/LeagueManager.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/EnumHelper.h"
#include "services/Localization.h"
#include "services/UiSoundsManager.h"

namespace ab {

// The callbacks are kept by other objects and may run late, so each captures a Ref and checks it
// instead of holding a bare `this`. A scene without a match, an island or a chooser simply leaves
// that part unwired.
void GameController::Start() {
    Ref<GameController> self(this);
    if (ArenaController* match = arenaController.get()) {
        match->ReviveAction = [self] {
            if (GameController* c = self.get()) c->ShowReviveScreen();
        };
        match->StageIndicationAction = [self] {
            if (GameController* c = self.get()) c->ShowStageIndicators();
        };
        match->ResultAction = [self](bool win) {
            if (GameController* c = self.get()) c->ShowResultScreen(win);
        };
        if (BonusIsland* island = match->BonusIsland()) {
            island->NextStageAction = [self] {
                if (GameController* c = self.get()) c->LaunchNextStage();
            };
            island->VendorOfferAction = [self](VendorType type) {
                if (GameController* c = self.get()) c->ShowBonusAdsOffer(type);
            };
        }
    }
    if (SessionUpgrades* chooser = sessionUpgrades.get()) {
        chooser->perkUpgradeEvent = [self](const SessionPerk& perk) {
            if (GameController* c = self.get()) c->UpgradePerkEvent(perk);
        };
        chooser->abilityUpgradeEvent = [self](const Template& ability) {
            if (GameController* c = self.get()) c->UpgradeAbilityEvent(ability);
        };
    }
    // LeagueManager counts from 0 and these numbers from 1, so indices 0, 2, 1 are kept as 1, 3,
    // 2. They are captured now because the active stage can have moved on by the time the battle
    // is reported: LaunchNextStage relies on exactly that.
    const LeagueManager& league = LeagueManager::Instance();
    startLeague = league.ActiveLeague() + 1;
    startZone = league.ActiveZone() + 1;
    startArena = league.ActiveArenaIndex() + 1;
    if (GameObject* group = alive.get()) group->SetActive(ArenaController::mode == Mode::League);
}

// Null while there is no match, no player or no record; callers must check, and the pointer is
// fetched anew for each use rather than stored.
const PlayerInfo* GameController::User() const {
    const ArenaController* match = arenaController.get();
    const Player* user = match ? match->Player() : nullptr;
    return user ? user->Info.get() : nullptr;
}

// Without a user record the whole frame is skipped, the back key included. The streak banner is
// hidden through its parent, because StreakAnimation switches the banner's own object on and off
// and the two would otherwise undo each other.
void GameController::Update() {
    const PlayerInfo* u = User();
    if (!u) return;
    UpdateHud(*u);
    SessionUpgrades* chooser = sessionUpgrades.get();
    // Asks for one choice at a time: while the chooser is shown, further pending upgrades wait,
    // and the next one is generated on a later frame once it has closed.
    if (chooser && !chooser->IsShown() && u->AvailableUpgrades > 0) chooser->GenerateUpgrades();
    // The streak banner would show through the shade between the level-up cards: it rests
    // behind them (its fade goes on unseen).
    if (Text* banner = streak.get())
        if (Transform* holder = banner->transform().parent())
            holder->gameObject().SetActive(!(chooser && chooser->IsShown()));
    if (InputSystem::BackKeyDown(engine())) Navigate();
}

void GameController::UpdateHud(const PlayerInfo& u) {
    if (Text* t = level.get()) t->text = Localization::Instance().Translate("lvl_n", {u.Level});
    // A level needs one more experience point than its number: at level 3 with 2 points the bar
    // stands at 2 / 4 = 0.5. Adding 1 also keeps the divisor above zero at level 0, and the cast
    // keeps the division from being done in integers.
    if (Slider* bar = xpBar.get()) bar->SetValue(u.Xp / static_cast<float>(u.Level + 1));
    if (Text* t = kills.get()) t->text = std::to_string(u.Kills);
    if (Text* t = coins.get()) t->text = std::to_string(u.Coins);
    if (Text* t = players.get())
        if (const ArenaController* match = arenaController.get())
            t->text = std::to_string(match->AlivePlayersCount());
}

void GameController::Navigate() {
    const ArenaController* match = arenaController.get();
    const Player* user = match ? match->Player() : nullptr;
    if (!user || user->IsDead) return;
    const GameObject* m = menu.get();
    // A missing menu counts as closed, so the key then asks to open it and only the click is
    // heard.
    MenuPressed(!(m && m->activeSelf()));
}

void GameController::MenuPressed(bool open) {
    if (GameObject* m = menu.get()) m->SetActive(open);
    PlayClickSound();
}

void GameController::PlayClickSound() {
    if (UiSoundsManager* sounds = UiSoundsManager::Instance()) sounds->Click();
}

// Each path that cannot lead to a revival ends in the result screen: the allowance already spent,
// no offer in the scene, or the offer declined. Otherwise the match would be left without an
// ending.
void GameController::ShowReviveScreen() {
    if (!allowRevive) {
        ShowResultScreen(false);
        return;
    }
    Ref<GameController> self(this);
    if (ReviveController* offer = reviveController.get()) {
        offer->Show([self](bool revived) {
            GameController* c = self.get();
            if (!c) return;
            if (!revived) {
                c->ShowResultScreen(false);
                return;
            }
            // The allowance is spent only when a revival really takes place. The match is revived
            // first and its completion trigger reset afterwards, so the battle can come to an end
            // again.
            if (ArenaController* match = c->arenaController.get()) {
                match->Revive();
                c->allowRevive = false;
                match->ResetCompletionTrigger();
            }
        });
    } else {
        ShowResultScreen(false);
        return;
    }
    // Reached only when the offer was opened; the other paths return earlier because
    // ShowResultScreen closes the menu itself.
    if (GameObject* m = menu.get()) m->SetActive(false);
}

// The result screen comes before the interstitial, so the battle is already reported and paid when
// the ad is requested. The ad's callback is empty because nothing here waits for it.
void GameController::ShowResultScreen(bool win) {
    if (GameObject* m = menu.get()) m->SetActive(false);
    if (GameResultController* screen = gameResultController.get())
        screen->Show(win, startLeague, startZone, startArena);
    if (AdsIntegration* ads = AdsIntegration::Instance())
        ads->ShowInterstitial([] {}, AdsIntegration::kLevelFinished);
}

void GameController::ShowStageIndicators() {
    StageIndicator* indicator = stageIndicator.get();
    if (!indicator) return;
    const ArenaController* match = arenaController.get();
    // The flags finish later, when the player or the guide may be gone; both are therefore
    // captured as Refs and checked again. Without an indicator the method has already returned,
    // leaving the count visible and this callback unset.
    Ref<Player> user(match ? match->Player() : nullptr);
    // On the island the stage is over: the count of those still standing gives way to the
    // portal behind it, which is pointed to once the flags are gone.
    if (GameObject* group = alive.get()) group->SetActive(false);
    Ref<PortalGuide> guide = portalGuide;
    indicator->Show([user, guide] {
        if (Player* p = user.get()) p->StopDancing();
        if (PortalGuide* g = guide.get()) g->Point();
    });
}

// Each kind of offer has its own allowance, cleared on acceptance only, so a declined offer can be
// made again. The isShowing check ignores repeated calls while the offer is open. Every vendor
// type other than Heal takes the perk branch.
void GameController::ShowBonusAdsOffer(VendorType type) {
    Ref<GameController> self(this);
    if (type == VendorType::Heal) {
        BonusAdsOfferController* offer = bonusAdsOfferHeal.get();
        if (!allowBonusArmor || !offer || offer->isShowing()) return;
        offer->Show([self](bool accepted) {
            GameController* c = self.get();
            if (!accepted || !c) return;
            c->allowBonusArmor = false;
            if (const ArenaController* match = c->arenaController.get())
                if (Player* user = match->Player()) user->Heal();
        });
    } else {
        BonusAdsOfferController* offer = bonusAdsOfferPerk.get();
        if (!allowBonusPerk || !offer || offer->isShowing()) return;
        offer->Show([self](bool accepted) {
            GameController* c = self.get();
            if (!accepted || !c) return;
            c->allowBonusPerk = false;
            if (const ArenaController* match = c->arenaController.get())
                if (Player* user = match->Player()) user->AddBonusPerk();
            // Comes after AddBonusPerk, so the chooser generates its perks with the bonus already
            // credited to the user.
            if (SessionUpgrades* chooser = c->sessionUpgrades.get()) chooser->GeneratePerks();
        });
    }
}

// A perk without a string value is reported under an empty name, and a missing user as level 0, so
// the event is sent in either case.
void GameController::UpgradePerkEvent(const SessionPerk& perk) {
    const PlayerInfo* u = User();
    const bool league = ArenaController::mode == Mode::League;
    const BattleEvents::Loadout loadout = AnalyticsProfile::Loadout(league);
    BattleEvents::SkillUpgrade(league, EnumHelper::GetStringValue(perk.modificator).value_or(""),
                               u ? u->Level : 0, loadout.battleCount, loadout.accountLevel);
}

void GameController::UpgradeAbilityEvent(const Template&) {}

void GameController::ShowKill(const PlayerInfo& who, const PlayerInfo& whom) {
    if (Summary* feed = summary.get()) feed->AddRow(who, whom);
}

void GameController::ShowStreak(const PlayerInfo& who) {
    const std::vector<std::string> texts = Localization::Instance().TranslateArray("kill_streaks");
    Text* banner = streak.get();
    // The empty check must come before the index below, where size() - 1 on an empty list would
    // wrap round to a huge number.
    if (texts.empty() || !banner) return;
    // The kill count picks the text directly and the last text serves all higher counts: with four
    // texts, 2 kills give index 2 and 9 kills give index 3. A negative count is treated as 0.
    const size_t k = static_cast<size_t>(std::max(who.Kills, 0));
    banner->text = texts[std::min(k, texts.size() - 1)];
    // A streak during the last one's fade starts the banner over: it holds for the full time.
    StopRoutine(streakAnimation_);
    streakAnimation_ = StartRoutine(StreakAnimation());
}

Routine GameController::StreakAnimation() {
    Text* banner = streak.get();
    if (!banner) co_return;
    // The banner can be destroyed while the routine is suspended, so after each wait it is reached
    // through this Ref, and the loop ends once it is gone.
    Ref<Text> text(banner);
    float alpha = 1.f;
    banner->color.a = alpha;
    banner->gameObject().SetActive(true);
    co_await Seconds(kStreakHoldSeconds);
    while (Text* t = text.get()) {
        // Alpha falls by 1 per second whatever the frame rate. The local value may pass below
        // zero, for example 0.01 - 0.016, but the colour is held at 0 and the object is switched
        // off in that same step.
        alpha -= Time::deltaTime();
        t->color.a = std::max(alpha, 0.f);
        if (alpha <= 0.f) {
            t->gameObject().SetActive(false);
            break;
        }
        co_await NextFrame();
    }
}

}  // namespace ab
