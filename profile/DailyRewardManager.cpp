/*
 * Runs the repeating reward cycle from a day counter, a timeline with one text per day and the
 * date of the next reward, which are kept in Preferences. A timeline entry is a catalogue name or
 * a coin amount, and its kind is found by looking the text up in ArmoryManager, characters first.
 * Collect pays the current day, advances the counter and builds a new timeline when a cycle
 * starts. It does not check the date itself, so callers ask IsRewardAvailable first.
 */
#include "profile/DailyRewardManager.h"

#include <memory>

#include "ads_analytics/ProfileEvents.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "profile/ArmoryManager.h"
#include "profile/CurrencyManager.h"
#include "profile/DailyReset.h"
#include "profile/NotificationsManager.h"
#include "profile/Preferences.h"
#include "profile/ProfileTransaction.h"
#include "profile/RankManager.h"

namespace ab {
namespace {

std::unique_ptr<DailyRewardManager>& Slot() {
    static std::unique_ptr<DailyRewardManager> instance;
    return instance;
}

// The C++ remainder takes the sign of the dividend, hence the correction: with five days, 7 gives
// 2, while -1 gives -1 and then 4.
int DayIndex(int day) {
    const int d = day % DailyRewardManager::kCycleDays;
    return d < 0 ? d + DailyRewardManager::kCycleDays : d;
}

}  // namespace

const std::vector<std::string>& DailyRewardManager::characters() {
    static const std::vector<std::string> names{"Barbarian"};
    return names;
}

const std::vector<std::string>& DailyRewardManager::weapons() {
    static const std::vector<std::string> names{"Axe1"};
    return names;
}

DailyRewardManager& DailyRewardManager::Instance() {
    if (!Slot()) Slot().reset(new DailyRewardManager());
    return *Slot();
}

void DailyRewardManager::ResetInstance() {
    Slot().reset();
}

void DailyRewardManager::ReloadInstance() {
    if (Slot()) Slot()->ReadStored();
}

DailyRewardManager::DailyRewardManager() {
    if (!ReadStored()) timeline_ = BuildTimeline();
}

// Returns true only when a cycle is under way and its stored timeline was taken over. On false
// timeline_ is left untouched: the constructor then builds one, while ReloadInstance keeps the one
// in memory.
bool DailyRewardManager::ReadStored() {
    Preferences& prefs = Preferences::Instance();
    day_ = prefs.GetRewardDay();
    if (day_ < 0) {
        Log::Warn("the stored reward day {} is negative; reading it as 0", day_);
        day_ = 0;
    } else if (day_ > kMaxDay) {
        // Keeps the position in the cycle: the limit is rounded down to a whole cycle, one more
        // cycle is taken off, and RewardDay() is added while day_ still holds the old value. With
        // a limit of 23, a cycle of 5 and position 2, that is 23 - 3 - 5 + 2 = 17.
        const std::int32_t cleaned = kMaxDay - kMaxDay % kCycleDays - kCycleDays + RewardDay();
        Log::Warn("the stored reward day {} is beyond {}; reading it as {}", day_, kMaxDay,
                  cleaned);
        day_ = cleaned;
    }
    // On the first day of a cycle a stored timeline is not used even if present, so the
    // constructor builds one from what is owned now.
    if (RewardDay() == 0) return false;
    std::vector<std::string> stored = prefs.GetRewardTimeline();
    if (stored.size() == kCycleDays) {
        timeline_ = std::move(stored);
        return true;
    }
    // A cycle under way needs its five days; without them it starts over with fresh ones
    // rather than index past the end.
    Log::Warn("the stored reward timeline has {} days, not {}; building a new one", stored.size(),
              kCycleDays);
    return false;
}

// Starts with coins on each day, then puts the first listed item that is in the catalogue and not
// yet owned on its fixed day; if there is none, the coin amount stays. The result is stored at
// once, because a restart later in the cycle reads it back.
std::vector<std::string> DailyRewardManager::BuildTimeline() {
    std::vector<std::string> timeline;
    for (std::int32_t amount : coins)
        timeline.push_back(std::to_string(amount));
    ArmoryManager& armory = ArmoryManager::Instance();
    for (const std::string& name : characters()) {
        const CharacterData* c = armory.GetCharacterData(name);
        if (c && !c->isOpened) {
            timeline[kCharacterDay] = name;
            break;
        }
    }
    for (const std::string& name : weapons()) {
        const WeaponData* w = armory.GetWeaponData(name);
        if (w && !w->isOpened) {
            timeline[kWeaponDay] = name;
            break;
        }
    }
    Preferences::Instance().SetRewardTimeline(timeline);
    return timeline;
}

bool DailyRewardManager::IsRewardAvailable() const {
    return Clock::Current().LocalNow() >= Preferences::Instance().GetRewardDate();
}

// Stays false until a death match has been counted, even when the reward is due.
bool DailyRewardManager::ShouldDisplayReward() const {
    return Preferences::Instance().GetDeathMatchCount() > 0 && IsRewardAvailable();
}

const std::string* DailyRewardManager::Entry(int day) const {
    const int d = DayIndex(day);
    return d < static_cast<int>(timeline_.size()) ? &timeline_[d] : nullptr;
}

// The amount comes from the coin table, not from the timeline text, so a day whose entry names an
// item still returns one.
std::int32_t DailyRewardManager::GetCoinsReward(int day) const {
    return coins[DayIndex(day)];
}

CharacterData* DailyRewardManager::GetCharacterReward(int day) const {
    const std::string* name = Entry(day);
    return name ? ArmoryManager::Instance().GetCharacterData(*name) : nullptr;
}

WeaponData* DailyRewardManager::GetWeaponReward(int day) const {
    const std::string* name = Entry(day);
    return name ? ArmoryManager::Instance().GetWeaponData(*name) : nullptr;
}

// Tests in the same order as Collect, so a name found in both catalogues counts as a character in
// both places.
DailyReward DailyRewardManager::RewardKind(int day) const {
    if (GetCharacterReward(day)) return DailyReward::Character;
    if (GetWeaponReward(day)) return DailyReward::Weapon;
    return DailyReward::Coins;
}

bool DailyRewardManager::Collect() {
    const int d = RewardDay();
    const std::int32_t level = RankManager::Instance().Rank() + 1;
    // Computed once, so the stored date and the reminder agree even if the clock moves on during
    // the call.
    const DateTime next = DailyReset::NextAfter(Clock::Current().LocalNow());
    {
        // The reward, the day counter and the next date change together, so a reward is never
        // lost nor paid twice.
        ProfileTransaction reward("daily reward");
        if (!reward.active()) return false;
        if (CharacterData* c = GetCharacterReward(d)) {
            ArmoryManager::Instance().OpenCharacter(*c);
            // Reported before day_ is advanced, so the event carries the day being paid.
            ProfileEvents::DailyLoginItem(ProfileEvents::DailyItemName(c->quality, c->name), day_,
                                          level);
        } else if (WeaponData* w = GetWeaponReward(d)) {
            ArmoryManager::Instance().OpenWeapon(*w);
            ProfileEvents::DailyLoginItem(ProfileEvents::DailyItemName(w->quality, w->name), day_,
                                          level);
        } else {
            CurrencyManager::Instance().AddCoins(coins[d], ProfileEvents::kReward,
                                                 ProfileEvents::DailyLoginItemId(d));
            ProfileEvents::DailyLoginCoins(coins[d], day_, level);
        }

        Preferences& prefs = Preferences::Instance();
        ++day_;  // at most kMaxDay + 1: the stored counter was cleaned when it was read
        prefs.SetRewardDay(day_);
        // A new cycle follows what is owned now, also when the game has been running all
        // along: a daily-reward item already won turns its day into coins.
        if (RewardDay() == 0) timeline_ = BuildTimeline();
        prefs.SetRewardDate(next);
        if (!reward.Commit()) return false;  // rolled back: the stored day and timeline again
    }
    // The reminders only once the reward is stored; their failure is only logged.
    NotificationsManager::Instance().SendRewardNotification(next);
    return true;
}

}  // namespace ab
