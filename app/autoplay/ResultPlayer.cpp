/*
 * Works through the result screen after a battle, one stage per Act call. Notices that cover the
 * screen go first, then the payment check, the rank bar, the dialogs, the double reward and at
 * last Leave. CheckPayment serves both the plain payment and the doubled one, told apart by its
 * multiplier. The flags stop a stage from running twice, and Reset has to clear them before the
 * next result screen, or Act would return at once.
 */
#include "app/autoplay/ResultPlayer.h"

#include "app/BattleFlowWiring.h"
#include "app/autoplay/AutoplaySession.h"
#include "app/autoplay/ScreenReading.h"
#include "battle_ui/GameResultController.h"
#include "battle_ui/LeagueCompletedController.h"
#include "battle_ui/RankUpController.h"
#include "battle_ui/RankUpWindow.h"
#include "battle_ui/ZoneCompletedController.h"
#include "combat/ArenaController.h"
#include "combat/Player.h"
#include "combat/PlayerInfo.h"
#include "menus/RateUsController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace ab {
namespace {

bool Open(const Component* c) {
    return c && c->gameObject().activeSelf();
}

// The OK button of the rank-up window shown: each of its two windows (with and without the
// items the rank unlocks) has its own.
const Button* RankUpOk(const RankUpController& rankUp) {
    const RankUpWindow* shown = rankUp.shownWindow();
    if (!shown) return nullptr;
    const Transform* ok = shown->transform().Find("Ok");
    return ok ? ok->gameObject().GetComponent<Button>() : nullptr;
}

}  // namespace

void ResultPlayer::Reset() {
    paid_ = doubleTried_ = left_ = false;
    double_ = VideoWait{};
}

// Compares the screen's figures with the battle HUD, then with the experience rule, and passes
// them to the session's own check last. The first mismatch fails the session and skips the rest.
bool ResultPlayer::CheckPayment(AutoplaySession& s, const GameResultController& screen, int times,
                                std::optional<long long> hudKills,
                                std::optional<long long> hudCoins) {
    const std::optional<long long> kills = ScreenReading::Number(screen.kills.get());
    const std::optional<long long> coins = ScreenReading::Number(screen.coins.get());
    const std::optional<long long> experience = ScreenReading::Number(screen.rank.get());
    if (!kills || !coins || !experience) {
        s.Fail("the result screen shows no kills, coins or experience");
        return false;
    }
    // Only coins scale with the multiplier: after 4 kills and 50 coins, a doubled screen must show
    // 4 kills and 100 coins. If either HUD figure is missing, this comparison is skipped.
    if (hudKills && hudCoins && (*kills != *hudKills || *coins != *hudCoins * times)) {
        s.Fail("the result screen shows " + std::to_string(*kills) + " kills and " +
               std::to_string(*coins) + " coins, but the battle counted " +
               std::to_string(*hudKills) + " kills and " + std::to_string(*hudCoins) + " coins" +
               (times > 1 ? " (twice with the double reward)" : ""));
        return false;
    }
    // 4 kills must give 60 experience, or 120 when doubled.
    if (*experience != *kills * 15 * times) {
        s.Fail("the result screen shows " + std::to_string(*experience) + " rank experience for " +
               std::to_string(*kills) + " kills");
        return false;
    }
    return s.CheckPayment(static_cast<int>(*kills), *coins, times);
}

void ResultPlayer::Act(AutoplaySession& s, const BattleSceneParts& b,
                       std::optional<long long> hudKills, std::optional<long long> hudCoins) {
    if (left_) return;
    const ResultScreen::Widgets& w = b.flow.result;
    GameResultController& screen = *w.controller;
    if (Open(w.leagueCompleted)) {
        s.Tap(w.leagueClose);
        return;
    }
    if (screen.zoneCompleted && screen.zoneCompleted->isShowing()) {
        s.Progressed();  // it fades by itself
        return;
    }
    if (!ScreenReading::Shown(screen.rankAndButtons.get())) {
        s.Wait("the result screen's rank and buttons");
        return;
    }
    if (!paid_) {
        // Set before the checks, so a failure is reported once and not on each later call.
        paid_ = true;
        BattleRecord* r = s.battle();
        if (!r) {
            s.Fail("a result screen closed a battle autoplay did not start");
            return;
        }
        // Only a League battle can be "lost"; a defeat in any other mode is recorded as "died".
        r->result = screen.isWin ? "won" : r->mode == Mode::League ? "lost" : "died";
        if (const ArenaController* match = screen.arenaController.get()) {
            // Once true, the record's revived mark stays true whatever the arena reports.
            r->revived = r->revived || match->Revived();
            if (const Player* u = match->Player(); u && u->Info) r->level = u->Info->Level;
        }
        CheckPayment(s, screen, 1, hudKills, hudCoins);
        return;
    }
    // Comes after the payment check, so the figures are read as soon as the rank group shows,
    // without waiting for the animation.
    if (screen.animating()) {
        s.Progressed();
        return;
    }
    if (const RankUpController* rankUp = b.flow.rankUp.controller; rankUp && rankUp->isShowing()) {
        s.Tap(RankUpOk(*rankUp));
        return;
    }
    if (Open(b.rateUs.controller)) {
        s.Tap(b.rateUs.later);
        return;
    }
    if (double_.active()) {
        if (!double_.Over(s, screen.adsLoader.get())) return;
        // A hidden button is the sign that the reward was granted. If it is still shown, the video
        // paid nothing, so the battle is not marked as doubled and the payment is not checked
        // again.
        if (!ScreenReading::Shown(screen.doubleRewardBtn.get())) {
            if (BattleRecord* r = s.battle()) r->doubled = true;
            CheckPayment(s, screen, 2, hudKills, hudCoins);
        }
        return;
    }
    if (!doubleTried_ && s.options.policy.watchVideos &&
        ScreenReading::Shown(screen.doubleRewardBtn.get())) {
        // The attempt counts only when the tap goes through; otherwise the next call offers it
        // again.
        if (s.Tap(w.doubleReward)) {
            doubleTried_ = true;
            double_.Start();
        }
        return;
    }
    Leave(s, b, screen.isWin);
}

void ResultPlayer::Leave(AutoplaySession& s, const BattleSceneParts& b, bool win) {
    const ResultScreen::Widgets& w = b.flow.result;
    const BattleRecord* r = s.battle();
    if (!r) return;
    const Mode mode = r->mode;
    // With kRestartEvery at 4, lost battles number 4, 8 and 12 may restart. The mode has to match,
    // because Restart skips the menu where another mode could be chosen.
    const bool restart =
        !win && !s.lastBattle() && r->number % kRestartEvery == 0 && s.NextMode() == mode;
    Button* way = win ? w.continueButton : restart ? w.restart : w.home;
    // Until the tap goes through the battle stays open, and the whole choice is made again on the
    // next call.
    if (!s.Tap(way)) return;
    left_ = true;
    s.EndBattle();
    // Restart never reaches MenuPlayer, so the next battle has to be begun here; after Home or
    // Continue the menu does it. A session that has failed by now begins none.
    if (restart && !s.failed()) s.BeginBattle(mode);
}

}  // namespace ab
