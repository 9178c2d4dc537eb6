#pragma once

#include <cstdint>
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class AdsLoader;
class ArenaController;
class GameObject;
class Image;
class LeagueCompletedController;
class PlayerInfo;
class RankUpController;
class Text;
class ZoneCompletedController;

// The result screen that closes every battle the user does not leave: a loss in either mode or
// a league win. Opening it stops the match, reports "player_battle_finish" and pays the battle
// (BattleReward: the league fail counter, the quest statistics, the coins and the rank
// experience, in one write batch, before anything of it is shown). A league win first shows the
// league-completed notice (over the rank group) or the zone-completed one (instead of it).
// Then the rank group: the rank bar shows the rank as it was, a second bar how far this
// battle's experience reaches, and over RankAnimationSeconds the first bar fills towards it
// before it jumps to the rank and progress now stored (opening the rank-up window when the rank
// rose); the battle's kills, damage, chests, coins and rank experience; home and restart after
// a loss, continue after a win; and once, for a rewarded video, the double reward. A payment
// the profile could not store (a full disk, a profile that cannot be written) shows the
// `notSaved` line under the title, so the player knows the reward shown was not kept.
//
// The screen is this component's object (shown by Show). Texts are plain integers except the
// progress, "{0} / {1}".
class GameResultController : public Component {
public:
    static constexpr float RankAnimationSeconds = 1.f;

    // ---- scene data -----------------------------------------------------------------------
    Ref<AdsLoader> adsLoader;  // the waiting panel of the rewarded video
    Ref<GameObject> rankAndButtons;
    Ref<Text> title;  // "victory", "defeat" (league) or "battle_over" (death match); optional
    Ref<GameObject> notSaved;  // "reward_not_saved", hidden unless a payment was not stored
    Ref<Text> currentRank, currentRankProgress, kills, damage, chests, coins, rank;
    Ref<Image> currentRankFill, futureRankFill;
    Ref<GameObject> doubleRewardBtn, homeRestartBtn, continueBtn;
    Ref<RankUpController> rankUpController;
    Ref<ZoneCompletedController> zoneCompleted;
    Ref<LeagueCompletedController> leagueCompleted;

    // ---- set by code ----------------------------------------------------------------------
    Ref<ArenaController> arenaController;  // found by the tag "ArenaManager" when shown
    bool AllowExtraReward = true;
    std::int32_t extraCoins = 0, extraXp = 0;
    std::int32_t oldRank = 0, oldProgress = 0, oldThreshold = 0;
    bool isWin = false;

    // Stage numbers count from 1 (captured when the battle scene started).
    void Show(bool win, int league, int zone, int arena);
    // The double-reward button.
    void DoubleReward();
    bool isShowing() const;
    // The rank bar is still moving.
    bool animating() const { return animating_; }

    void Update() override;

private:
    const PlayerInfo* User() const;
    void ShowRankAndButtons();
    void UpdateInfo();
    // The rank group's texts and bars from the values it shows now; `animate` also shows the
    // double-reward button and starts the rank animation.
    void FillRank(bool animate);
    void ShowProgress(float value);
    void FinishAnimation();

    std::shared_ptr<PlayerInfo> user_;  // the user's record, kept for the double reward
    bool animating_ = false;
    float animationTime_ = 0.f;
    std::int32_t animationXp_ = 0;
};

}  // namespace ab
