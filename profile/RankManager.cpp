#include "profile/RankManager.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <memory>

#include "platform/core/Log.h"
#include "profile/Preferences.h"
#include "profile/ProfileTransaction.h"

namespace ab {
namespace {

constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

std::unique_ptr<RankManager>& Slot() {
    static std::unique_ptr<RankManager> instance;
    return instance;
}

}  // namespace

RankManager& RankManager::Instance() {
    if (!Slot()) Slot().reset(new RankManager());
    return *Slot();
}

void RankManager::ResetInstance() {
    Slot().reset();
}

std::int32_t RankManager::ThresholdOf(std::int32_t rank) {
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(kInt32Max, BaseXp + std::int64_t{ConstXp} * rank));
}

void RankManager::ReloadInstance() {
    if (Slot()) Slot()->ReadStored();
}

RankManager::RankManager() {
    ReadStored();
}

void RankManager::ReadStored() {
    Preferences& prefs = Preferences::Instance();
    rank_ = prefs.GetRank();
    progress_ = prefs.GetRankProgress();
    // A negative stored value is not one the game writes; read it as 0 rather than let a
    // threshold of zero or less spin the rank loop.
    if (rank_ < 0 || progress_ < 0) {
        Log::Warn("the stored rank {} / progress {} is negative; reading it as 0", rank_,
                  progress_);
        rank_ = std::max(rank_, 0);
        progress_ = std::max(progress_, 0);
    }
    threshold_ = ThresholdOf(rank_);
}

bool RankManager::AccumulateXp(std::int32_t xp) {
    assert(xp >= 0 && "AccumulateXp takes the experience a battle earned");
    const std::int32_t t0 = threshold_;
    // 64-bit while adding, so a huge gift of experience cannot wrap around.
    const std::int64_t sum = std::int64_t{progress_} + xp;
    std::int64_t progress = sum;
    while (progress >= threshold_ && rank_ < kInt32Max) {
        progress -= threshold_;
        ++rank_;
        threshold_ = ThresholdOf(rank_);
    }
    progress_ = static_cast<std::int32_t>(std::min(progress, kInt32Max));
    // The rank and its progress are stored together (a part of a battle's payment).
    ProfileTransaction change("rank experience");
    if (change.active()) {
        Preferences::Instance().SetRank(rank_);
        Preferences::Instance().SetRankProgress(progress_);
        change.Commit();
    } else {
        ReadStored();
    }
    return sum >= t0;
}

}  // namespace ab
