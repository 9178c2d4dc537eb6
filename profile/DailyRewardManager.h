#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "profile/CharacterData.h"
#include "profile/DailyReward.h"
#include "profile/WeaponData.h"

namespace ab {

// The daily reward: one collection per calendar day from 09:00 local time, in cycles of five
// days. Each day gives coins, except that day 2 gives the daily-reward character and day 4 the
// daily-reward weapon while the player does not own them when the cycle begins. Missed days
// are not held against the player: the cycle goes on with the next day index.
//
// A lazily created singleton. Its creation reads "reward_day" and, in the middle of a cycle,
// the stored "reward_timeline"; at the start of a cycle it builds (and stores) a new timeline,
// so a cycle reflects ownership at that moment. ResetInstance() drops it. Main thread only.
class DailyRewardManager {
public:
    static constexpr int kCycleDays = 5;
    // Coins by day index 0..4.
    static constexpr std::array<std::int32_t, kCycleDays> coins{250, 500, 750, 1000, 1500};
    static constexpr int kCharacterDay = 1;  // index of the day (day 2) that may give a character
    static constexpr int kWeaponDay = 3;     // index of the day (day 4) that may give a weapon
    // The most rewards a profile can have collected (one a day for about 2700 years); a stored
    // counter beyond it reads as the largest value below it with the same day index.
    static constexpr std::int32_t kMaxDay = 1000000;
    // The daily-reward items, in order of preference.
    static const std::vector<std::string>& characters();
    static const std::vector<std::string>& weapons();

    static DailyRewardManager& Instance();
    static void ResetInstance();
    // Reads the stored day counter (and, within a cycle, the stored timeline) again into the
    // live instance, if there is one, after a change that was not stored; writes nothing.
    static void ReloadInstance();

    // Daily rewards collected so far; never reset.
    std::int32_t Day() const { return day_; }
    // Day modulo kCycleDays: the index of the next reward.
    std::int32_t RewardDay() const { return day_ % kCycleDays; }
    const std::vector<std::string>& timeline() const { return timeline_; }

    // Whether the menu opens the reward window: after the first death-match battle, once the
    // local time has reached the stored "reward_date" (a missing date reads as now).
    bool ShouldDisplayReward() const;
    // Whether the next reward may be collected now (the date part of ShouldDisplayReward).
    bool IsRewardAvailable() const;

    std::int32_t GetCoinsReward(int day) const;
    // The player's record named by the timeline entry of `day` (0..4), or nullptr when that
    // entry names no character (or weapon) of the player's catalogue.
    CharacterData* GetCharacterReward(int day) const;
    WeaponData* GetWeaponReward(int day) const;
    // The kind of the reward of `day` (0..4).
    DailyReward RewardKind(int day) const;

    // Builds, stores and returns a new timeline: the coin amounts, with day index 1 the first
    // daily-reward character not owned and index 3 the first such weapon, where there is one.
    std::vector<std::string> BuildTimeline();
    // Grants the reward of RewardDay (opens the item, or adds the coins as "reward" /
    // "daily_login/{d}"), reports "daily_login", advances Day, makes the next reward available
    // tomorrow at 09:00 local time and schedules the two reminders for then. All of it is one
    // profile transaction; false when it was not stored (nothing changed).
    bool Collect();

private:
    DailyRewardManager();
    // The stored counter, cleaned (see kMaxDay); the stored timeline when a cycle is under way
    // and it has its five days. False when a new timeline is needed.
    bool ReadStored();
    const std::string* Entry(int day) const;

    std::int32_t day_ = 0;
    std::vector<std::string> timeline_;
};

}  // namespace ab
