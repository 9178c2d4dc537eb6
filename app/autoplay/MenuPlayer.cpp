/*
 * Drives the menu from one battle to the next, with at most one tap per Act call. Act walks a
 * chain of handlers: one that returns true has used up the call, one that returns false passes it
 * on. Flags that NewVisit clears remember which jobs are finished, so a job can span many calls.
 * Coin changes are reported to the session with Expect and CountMenuCoins once the tap or video
 * behind them has gone through. When the chain has nothing left, StartBattle takes over.
 */
#include "app/autoplay/MenuPlayer.h"

#include "ads_analytics/AdsLoader.h"
#include "app/GameWorld.h"
#include "app/autoplay/AutoplaySession.h"
#include "app/autoplay/ScreenReading.h"
#include "league/LeagueManager.h"
#include "league/LeagueSelection.h"
#include "menus/LoadingScreen.h"
#include "menus/MenuController.h"
#include "menus/MenuScene.h"
#include "menus/NotEnoughCoins.h"
#include "menus/RateUsController.h"
#include "platform/ui/Button.h"
#include "platform/ui/PagingScrollView.h"
#include "platform/ui/Text.h"
#include "profile/DailyRewardCell.h"
#include "profile/DailyRewardController.h"
#include "profile/QuestRow.h"
#include "profile/QuestsController.h"

namespace ab {
namespace {

constexpr float kPageAtRest = 0.01f;  // pages

bool Open(const Component* panel) {
    return panel && panel->gameObject().activeSelf();
}

}  // namespace

void MenuPlayer::NewVisit() {
    // The count survives from visit to visit, as the every-nth checks below are taken from it; the
    // first visit is number 1.
    ++visits_;
    shop_.Reset();
    questsDone_ = exitDone_ = exitExpected_ = videoDone_ = started_ = choosing_ = false;
    video_ = VideoWait{};
}

void MenuPlayer::Act(AutoplaySession& s, const MenuSceneParts& m) {
    // A different controller object is what marks a new visit.
    if (visit_.get() != m.controller) {
        visit_ = m.controller;
        NewVisit();
        s.Progressed();
        return;  // the menu's first update has not run yet: its badge and texts are unset
    }
    if (started_ || s.done() || !m.controller) return;  // a battle is loading
    if (m.loadingScreen && m.loadingScreen->gameObject().activeSelf()) return;
    // Dialogs come before everything else, and also while a battle is being chosen.
    if (ActOnDialogs(s, m)) return;
    // The menu reopens on the league map after a zone was passed: the player closes it to see
    // the menu first, and comes back to it through PLAY.
    if (!choosing_ && Open(m.leagueMap)) {
        s.Tap(m.leagueBack);
        return;
    }
    // The order of the operands is the order of the jobs, as the first true stops the rest.
    // Shopping follows the reward and the quests, so their coins can be spent in the same visit.
    if (!choosing_ && (ActOnDailyReward(s, m) || ActOnQuests(s, m) || shop_.Act(s, m) ||
                       ActOnExitKey(s, m) || ActOnVideo(s, m)))
        return;
    // Stays set for the rest of the visit. Without it, the league map that StartBattle opens would
    // be taken for the reopened one above and closed again.
    choosing_ = true;
    StartBattle(s, m);
}

bool MenuPlayer::ActOnDialogs(AutoplaySession& s, const MenuSceneParts& m) {
    // Set by ActOnExitKey on an earlier call, and cleared before the test so the result is judged
    // once. If the dialog did open, the code below cancels it in this same call.
    if (exitExpected_) {
        exitExpected_ = false;
        if (!ScreenReading::Shown(m.controller->exitDialog.get())) {
            s.Fail("the back key in the menu did not open the exit dialog");
            return true;
        }
    }
    if (m.controller->exitDialog && m.controller->exitDialog->activeSelf()) {
        s.Tap(m.exitCancel);
        return true;
    }
    if (Open(m.rateUs)) {
        s.Tap(m.rateLater);
        return true;
    }
    if (Open(m.notEnoughCoins)) {
        // The shopping policy never taps what the coins do not cover.
        s.Fail("the coin-shortage dialog opened though the coins covered the price");
        return true;
    }
    return false;
}

bool MenuPlayer::ActOnDailyReward(AutoplaySession& s, const MenuSceneParts& m) {
    if (!m.dailyReward || !m.dailyReward->isShowing()) return false;
    long long coins = 0;
    // The day's cell is the one with both its selection mark and its coins shown. With no such
    // cell, or an unreadable amount, the reward counts as 0.
    for (const DailyRewardCell* cell : m.dailyCells)
        if (cell && ScreenReading::Shown(cell->selection.get()) &&
            ScreenReading::Shown(cell->coins.get()))
            coins = ScreenReading::Number(cell->coinsAmount.get()).value_or(0);
    // A tap that does not go through leaves the ledger alone, and the next call tries again while
    // the window is showing.
    if (s.Tap(m.dailyCollect)) {
        s.Expect(coins, "collecting the daily reward");
        s.CountMenuCoins(coins, MenuCoins::DailyReward);
    }
    return true;
}

bool MenuPlayer::ActOnQuests(AutoplaySession& s, const MenuSceneParts& m) {
    if (questsDone_) return false;
    QuestsController* panel = m.questsPanel;
    if (!panel) {
        questsDone_ = true;
        return false;
    }
    // With the panel closed, the badge alone decides whether there is anything to collect. Opening
    // takes this call; the rows are read on a later one.
    if (!panel->isShowing()) {
        if (!ScreenReading::Shown(m.controller->questIndicator.get())) {
            questsDone_ = true;
            return false;
        }
        s.Tap(m.quests);
        return true;
    }
    // One quest is collected per call, and the rows are searched from the top each time. The
    // reward is read before the tap, while the row still shows it.
    if (const Transform* rows = panel->rows.get())
        for (const Transform* t : rows->children()) {
            const QuestRow* row = t->gameObject().GetComponent<QuestRow>();
            GameObject* collect = row ? row->collectBtn.get() : nullptr;
            if (!ScreenReading::Shown(collect)) continue;
            const long long reward = ScreenReading::Number(row->rewardValue.get()).value_or(0);
            if (s.Tap(collect->GetComponent<Button>())) {
                s.Expect(reward, "collecting the quest " + row->currentQuest.id);
                s.CountMenuCoins(reward, MenuCoins::Quest);
            }
            return true;
        }
    // Reached when no row shows a collect button. The job ends only if the close tap goes through,
    // otherwise it is repeated.
    if (s.Tap(m.questsClose)) questsDone_ = true;
    return true;
}

bool MenuPlayer::ActOnExitKey(AutoplaySession& s, const MenuSceneParts& m) {
    // With kExitEvery at 5 this falls on visits 1, 6 and 11. An open panel makes it step aside
    // without marking the job done.
    if (exitDone_ || visits_ % kExitEvery != 1 || !m.controller->TopmostOpenPanel().empty())
        return false;
    exitDone_ = true;
    exitExpected_ = true;
    s.Back();
    return true;
}

bool MenuPlayer::ActOnVideo(AutoplaySession& s, const MenuSceneParts& m) {
    // With kVideoEvery at 3 this falls on visits 2, 5 and 8. On visit 11, where the exit key is
    // due too, the key goes first.
    if (!policy_.watchVideos || videoDone_ || visits_ % kVideoEvery != 2) return false;
    if (!video_.active()) {
        // The balance has to be taken before the tap, as it is the base for the difference checked
        // after the video.
        const std::int32_t before = AutoplaySession::StoredCoins();
        if (s.Tap(m.moreCoins)) {
            coinsBeforeVideo_ = before;
            video_.Start();
        }
        return true;
    }
    if (!video_.Over(s, m.adsLoader)) return true;
    const long long delta = AutoplaySession::StoredCoins() - coinsBeforeVideo_;
    // From 500 coins, a balance of 800 (300 more) or 500 (no reward) passes, while 650 fails.
    if (delta != 0 && delta != MenuController::kRewardedCoins) {
        s.Fail("a video for coins changed the balance by " + std::to_string(delta) + ", not " +
               std::to_string(MenuController::kRewardedCoins) + " or nothing");
        return true;
    }
    s.Expect(delta, "the video for coins");
    s.CountMenuCoins(delta, MenuCoins::Video);
    videoDone_ = true;
    return true;
}

void MenuPlayer::StartBattle(AutoplaySession& s, const MenuSceneParts& m) {
    // Keeps no step counter: each call looks at which screen is up and makes the next tap towards
    // the wanted mode.
    const Mode want = s.NextMode();
    if (Open(m.leagueMap)) {
        if (want == Mode::League)
            TapZone(s, m);
        else
            s.Tap(m.leagueBack);
        return;
    }
    if (!ScreenReading::Shown(m.controller->modeSelection.get())) {
        s.Tap(m.play);
        return;
    }
    // A missing or locked League button falls through to Death match, and BeginBattle is then
    // given the reason for the switch.
    if (want == Mode::League && m.league && m.league->interactable) {
        s.Tap(m.league);
        return;
    }
    if (s.Tap(m.deathMatch)) {
        started_ = true;
        s.BeginBattle(Mode::DeathMatch, want == Mode::League
                                            ? "the League button is locked until rank 5"
                                            : std::string());
    }
}

void MenuPlayer::TapZone(AutoplaySession& s, const MenuSceneParts& m) {
    const LeagueManager& league = LeagueManager::Instance();
    const PagingScrollView* view = m.zoneView;
    // Only the next zone plays while leagues remain; after the last one, any zone does.
    const int zone = league.ActiveLeague() < LeagueManager::MaxLeague
                         ? league.ZonePassed()
                         : (view ? view->CurrentPage() : 0);
    // Guards the index into the zone cards below.
    if (zone < 0 || zone >= LeagueManager::ZoneCount) {
        s.Fail("the league map has no playable zone");
        return;
    }
    // Waits until the wanted page is within 0.01 of rest: for zone index 2, a position of 1.98
    // still waits and 1.995 is tapped.
    if (view && std::abs(view->scrollPosition() - static_cast<float>(zone)) > kPageAtRest) {
        s.Wait("the league map's pages to come to rest on zone " + std::to_string(zone + 1));
        return;
    }
    if (s.Tap(m.zones[static_cast<size_t>(zone)])) {
        started_ = true;
        s.BeginBattle(Mode::League);
    }
}

}  // namespace ab
