/*
 * Closes a battle: stops the match, reports and pays it, then plays the rank gain back to the
 * user. Show reads the old rank values before paying, and FillRank and Update animate from those
 * values while the stored rank has already moved on. FinishAnimation then replaces them with the
 * stored ones. Show goes on to ShowRankAndButtons directly or through a notice's callback. An
 * accepted double reward pays again and runs the same animation once more, using the user's record
 * kept since Show.
 */
#include "battle_ui/GameResultController.h"

#include <algorithm>
#include <limits>

#include "ads_analytics/AdsIntegration.h"
#include "ads_analytics/AdsLoader.h"
#include "ads_analytics/AnalyticsProfile.h"
#include "ads_analytics/BattleEvents.h"
#include "battle_ui/BattleOutcome.h"
#include "battle_ui/BattleReward.h"
#include "battle_ui/LeagueCompletedController.h"
#include "battle_ui/RankUpController.h"
#include "battle_ui/ZoneCompletedController.h"
#include "combat/ArenaController.h"
#include "combat/Player.h"
#include "combat/PlayerInfo.h"
#include "league/LeagueManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/RankManager.h"
#include "services/Localization.h"

namespace ab {
namespace {

// This and the two helpers below skip a part the scene does not have, so callers can fill the
// screen without checking each reference.
void SetText(const Ref<Text>& text, std::string value) {
    if (Text* t = text.get()) t->text = std::move(value);
}

void SetFill(const Ref<Image>& image, float amount) {
    if (Image* i = image.get()) i->fillAmount = amount;
}

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

std::string Progress(std::int32_t value, std::int32_t threshold) {
    return std::to_string(value) + " / " + std::to_string(threshold);
}

}  // namespace

bool GameResultController::isShowing() const {
    return gameObject().activeSelf();
}

const PlayerInfo* GameResultController::User() const {
    return user_.get();
}

void GameResultController::Show(bool win, int league, int zone, int arena) {
    gameObject().SetActive(true);
    isWin = win;
    // Set before the match is looked up, so the screen has its title even when one of the error
    // returns below is taken.
    if (Text* t = title.get()) {
        const char* key = win                                     ? "victory"
                          : ArenaController::mode == Mode::League ? "defeat"
                                                                  : "battle_over";
        t->text = Localization::Instance().Translate(key);
    }
    ArenaController* match = nullptr;
    if (GameObject* manager = engine().FindWithTag("ArenaManager"))
        match = manager->GetComponent<ArenaController>();
    arenaController = match;
    if (!match) {
        Log::Error("result screen: no match controller in the scene");
        return;
    }
    // The match is stopped before the outcome is taken, so the figures reported, paid and
    // displayed describe a finished battle.
    match->Stop();
    const Player* player = match->Player();
    // Shares ownership of the record, so DoubleReward can still read the kills and coins if the
    // player object is gone by then.
    user_ = player ? player->Info : nullptr;
    if (!user_) {
        Log::Error("result screen: the match has no user");
        return;
    }
    const PlayerInfo& u = *user_;
    const Mode mode = ArenaController::mode;
    const BattleEvents::Outcome outcome = BattleOutcome::Of(u, *match);
    // A 64-bit count that is limited below to the range of a 32-bit one before payment: -5 becomes
    // 0, and too large a value becomes the maximum instead of wrapping.
    const std::int64_t seconds = outcome.timeSeconds;
    BattleEvents::FinishOnResult(AnalyticsProfile::Loadout(mode == Mode::League), outcome,
                                 BattleOutcome::LeagueStage(league, zone, arena), win);

    extraCoins = 0;
    extraXp = 0;
    RankManager& ranks = RankManager::Instance();
    // These three must be read before PayBattle, which changes the stored rank; read afterwards,
    // the bar would start at its end position and a rank-up would go unnoticed.
    oldRank = ranks.Rank();
    oldProgress = ranks.Progress();
    oldThreshold = ranks.Threshold();
    // Paid at once, before any notice, so that leaving the game on a notice loses nothing.
    const auto battleSeconds = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<std::int32_t>::max()));
    // The payment itself happens inside this call; its result decides whether the line is shown,
    // so a successful payment also hides it.
    SetShown(notSaved, !BattleReward::PayBattle(u, mode, battleSeconds, oldRank));

    const LeagueStatus status = LeagueManager::Instance().LastStatus();
    Ref<GameResultController> self(this);
    // Handed to whichever notice is shown, to carry on with the rank group. It holds a Ref because
    // the screen may be gone by then.
    auto then = [self] {
        if (GameResultController* screen = self.get()) screen->ShowRankAndButtons();
    };
    // A league or zone win whose notice is missing from the scene falls through to the last
    // branch, so the rank group and its buttons still appear.
    if (win && (status == LeagueStatus::NextLeague || status == LeagueStatus::Completed) &&
        leagueCompleted) {
        // The rank group stays in view under the notice, as it was before this battle.
        SetShown(rankAndButtons, true);
        SetShown(homeRestartBtn, false);
        SetShown(continueBtn, false);
        SetShown(doubleRewardBtn, false);
        // Fills the group without starting the animation; that waits for ShowRankAndButtons, which
        // also brings back the buttons hidden here.
        FillRank(false);
        leagueCompleted->Show(then);
    } else if (win && status == LeagueStatus::NextZone && zoneCompleted) {
        SetShown(rankAndButtons, false);
        zoneCompleted->Show(then);
    } else {
        ShowRankAndButtons();
    }
}

void GameResultController::ShowRankAndButtons() {
    SetShown(rankAndButtons, true);
    SetShown(homeRestartBtn, !isWin);
    SetShown(continueBtn, isWin);
    UpdateInfo();
}

void GameResultController::UpdateInfo() {
    FillRank(true);
}

// Everything starts from the old values. With progress 30 of 100 and 20 experience from kills, the
// first bar stands at 0.3 and the second at 0.5; with 90 experience the second would reach 1.2 and
// is held at 1.
void GameResultController::FillRank(bool animate) {
    const PlayerInfo* u = User();
    if (!u) return;
    const std::int32_t a = RankManager::CalculateXp(u->Kills);
    SetText(currentRank, std::to_string(oldRank + 1));
    SetText(currentRankProgress, Progress(oldProgress, oldThreshold));
    const auto threshold = static_cast<float>(oldThreshold);
    SetFill(currentRankFill, static_cast<float>(oldProgress) / threshold);
    SetFill(futureRankFill, Mathf::Clamp01(static_cast<float>(a + oldProgress) / threshold));
    SetText(kills, std::to_string(u->Kills));
    SetText(damage, std::to_string(u->DamageDone));
    SetText(chests, std::to_string(u->Chests));
    // The extras are 0 until the double reward sets them to the battle's own amounts, so 15 coins
    // then read 30. The bars use only the single amount, since the first payment is already part
    // of the old progress by then.
    SetText(coins, std::to_string(extraCoins + u->Coins));
    SetText(rank, std::to_string(a + extraXp));
    if (!animate) return;
    // Once the double reward is taken the flag is false, so this second fill removes the button.
    SetShown(doubleRewardBtn, AllowExtraReward);
    animating_ = true;
    animationTime_ = 0.f;
    animationXp_ = a;
}

void GameResultController::Update() {
    if (!animating_) return;
    // Checked before the time advances, so the full position is drawn for a frame before the jump.
    // With steps of 0.4 s the time runs 0.4, 0.8, 1.2; the last is capped to a share of 1, and the
    // next frame finishes.
    if (animationTime_ >= RankAnimationSeconds) {
        FinishAnimation();
        return;
    }
    animationTime_ += Time::deltaTime();
    const float t = std::min(animationTime_, RankAnimationSeconds) / RankAnimationSeconds;
    ShowProgress(static_cast<float>(oldProgress) + static_cast<float>(animationXp_) * t);
}

void GameResultController::ShowProgress(float value) {
    // The number stops at the threshold even if the experience goes beyond it: 95 plus half of 20
    // is 105, shown as "100 / 100". The new rank's progress appears only in FinishAnimation.
    const int shown = std::clamp(Mathf::RoundToInt(value), 0, oldThreshold);
    SetText(currentRankProgress, Progress(shown, oldThreshold));
    SetFill(currentRankFill, value / static_cast<float>(oldThreshold));
}

void GameResultController::FinishAnimation() {
    animating_ = false;
    // The rank shown so far is kept aside before being overwritten, as the comparison at the end
    // needs both. The refreshed values are also where the animation of a double reward starts.
    const std::int32_t r0 = oldRank;
    const RankManager& ranks = RankManager::Instance();
    oldRank = ranks.Rank();
    oldProgress = ranks.Progress();
    oldThreshold = ranks.Threshold();
    SetText(currentRank, std::to_string(oldRank + 1));
    SetText(currentRankProgress, Progress(oldProgress, oldThreshold));
    const float fill = static_cast<float>(oldProgress) / static_cast<float>(oldThreshold);
    SetFill(currentRankFill, fill);
    SetFill(futureRankFill, fill);
    if (r0 < oldRank)
        if (RankUpController* window = rankUpController.get()) window->Show();
}

void GameResultController::DoubleReward() {
    if (!AllowExtraReward || !User()) return;
    Ref<GameResultController> self(this);
    auto done = [self](bool watched) {
        GameResultController* screen = self.get();
        // Checked again because time passes while the video runs: the screen may have gone, or an
        // earlier callback may have used up the reward. An unwatched video changes nothing, so the
        // offer stays open.
        if (!watched || !screen || !screen->AllowExtraReward || !screen->User()) return;
        const PlayerInfo& u = *screen->User();
        // Cleared before paying, so a further callback cannot pay a second time.
        screen->AllowExtraReward = false;
        screen->extraCoins = u.Coins;
        screen->extraXp = RankManager::CalculateXp(u.Kills);
        // Only ever turns the line on: a successful second payment must not hide the notice that
        // the first one was not stored.
        if (!BattleReward::PayAgain(u, screen->oldRank)) SetShown(screen->notSaved, true);
        screen->UpdateInfo();
    };
    // Without a loader the video counts as not watched, so no reward is paid.
    if (AdsLoader* loader = adsLoader.get())
        loader->Show(done, AdsIntegration::kDoubleReward);
    else
        done(false);
}

}  // namespace ab
