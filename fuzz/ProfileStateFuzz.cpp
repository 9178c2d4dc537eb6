// The stored state of the daily rewards and the quests, as a damaged or hand-edited profile may
// hold it: the reward day counter, its timeline and date, the quest list, the quests on offer,
// their counters and the coins. The managers read it, a reward is collected, the quests are
// checked, replaced and collected, all without harm: the day index stays 0..4, the day counter
// and the coins only rise by what was paid, a quest is never paid twice and no unknown or
// doubled quest is on offer.
//
// The input: four bytes of reward day, four of coins, then the texts separated by 0x1F:
// timeline, reward date, quest list, active quests, quest counters.
#include <cstring>
#include <memory>
#include <set>

#include "FuzzSupport.h"
#include "ads_analytics/Analytics.h"
#include "platform/core/Clock.h"
#include "platform/storage/MemoryStore.h"
#include "profile/ArmoryManager.h"
#include "profile/CurrencyManager.h"
#include "profile/DailyRewardManager.h"
#include "profile/NotificationsManager.h"
#include "profile/PreferenceKeys.h"
#include "profile/Preferences.h"
#include "profile/QuestManager.h"
#include "profile/RankManager.h"

AB_FUZZ_QUIET_LOG

namespace {

using K = ab::PreferenceKeys;

std::int32_t Int(const std::uint8_t* p) {
    std::int32_t v = 0;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void FreshSingletons() {
    ab::ArmoryManager::ResetInstance();
    ab::CurrencyManager::ResetInstance();
    ab::RankManager::ResetInstance();
    ab::QuestManager::ResetInstance();
    ab::DailyRewardManager::ResetInstance();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8) return 0;
    static const auto clock = std::make_shared<ab::FakeClock>(1767258000);  // 2026-01-01 09:00
    ab::Clock::SetCurrent(clock);
    auto store = std::make_shared<ab::MemoryStore>();
    const std::vector<std::string> texts =
        ab::fuzz::Split(ab::fuzz::Text(data + 8, size - 8), 0x1F);
    const auto text = [&](std::size_t i) { return i < texts.size() ? texts[i] : std::string(); };
    store->SetInt(K::RewardDay, Int(data));
    store->SetInt(K::Coins, Int(data + 4));
    store->SetInt(K::DeathMatchCount, 1);
    const std::string_view textKeys[] = {K::RewardTimeline, K::RewardDate, K::QuestList,
                                         K::ActiveQuests, K::QuestStats};
    for (std::size_t i = 0; i < std::size(textKeys); ++i)
        if (i < texts.size()) store->SetString(textKeys[i], text(i));
    ab::Preferences::Bind(store);
    FreshSingletons();

    ab::DailyRewardManager& rewards = ab::DailyRewardManager::Instance();
    ab::fuzz::Check(rewards.RewardDay() >= 0 && rewards.RewardDay() < 5, "a day index of 0..4");
    for (int d = 0; d < 5; ++d)
        rewards.RewardKind(d);
    const std::int32_t day = rewards.Day();
    const std::int64_t coinsBefore = ab::CurrencyManager::Instance().Coins();
    ab::fuzz::Check(coinsBefore >= 0, "no debt is read");
    if (rewards.IsRewardAvailable() && rewards.Collect())
        ab::fuzz::Check(rewards.Day() == day + 1, "a collection counts one day");
    ab::fuzz::Check(ab::CurrencyManager::Instance().Coins() >= coinsBefore,
                    "a daily reward takes no coins");

    ab::QuestManager& quests = ab::QuestManager::Instance();
    const auto distinct = [&] {
        std::set<std::string> ids;
        for (const ab::Quest& q : quests.ActiveQuests()) {
            ab::fuzz::Check(ab::Quest::IsKnownId(q.id), "only known quests are on offer");
            ab::fuzz::Check(ids.insert(q.id).second, "no quest is on offer twice");
        }
    };
    distinct();
    quests.CheckQuestsCompletion();
    quests.UpdateQuests();
    distinct();
    std::int64_t coins = ab::CurrencyManager::Instance().Coins();
    for (const ab::Quest q : quests.ActiveQuests()) {
        const bool paid = quests.CollectReward(q);
        const std::int64_t now = ab::CurrencyManager::Instance().Coins();
        const std::int64_t expected =
            paid ? std::min<std::int64_t>(coins + ab::CurrencyManager::QuestReward, INT32_MAX)
                 : coins;
        ab::fuzz::Check(now == expected, "a quest pays its reward once or nothing");
        ab::fuzz::Check(!quests.CollectReward(q), "a collected quest never pays again");
        coins = now;
    }

    FreshSingletons();
    ab::NotificationsManager::ResetInstance();
    ab::Preferences::Reset();
    ab::Clock::SetCurrent(nullptr);
    return 0;
}
