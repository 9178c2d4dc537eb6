// Stored values the game could not have written (a hand-edited or damaged profile) are cleaned
// as they are read, with one warning each, and the game goes on from sound values: no counter
// overflows, no debt is spent, no reward is paid twice, no quest is shown without its text.
#include <gtest/gtest.h>

#include <functional>

#include "ProfileFixture.h"
#include "platform/core/Log.h"

namespace ab {
namespace {

using StoredValuesTest = test::ProfileTest;

Quest Done(const char* id) {
    Quest q;
    q.id = id;
    q.progress = 1000000;  // past any goal of the count quests
    return q;
}

TEST_F(StoredValuesTest, EachValueTheGameCouldNotHaveWrittenIsCleanedWithOneWarning) {
    struct Case {
        const char* what;
        std::function<void(Preferences&)> store;
        const char* warning;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"a reward day at the 32-bit limit",
         [](Preferences& p) {
             p.SetRewardDay(2147483647);  // day index 2
             p.SetDeathMatchCount(1);
         },
         "the stored reward day 2147483647 is beyond 1000000; reading it as 999997",
         [] {
             DailyRewardManager& rewards = DailyRewardManager::Instance();
             EXPECT_EQ(rewards.RewardDay(), 2) << "the day index is kept";
             ASSERT_TRUE(rewards.Collect());
             EXPECT_EQ(Preferences::Instance().GetRewardDay(), 999998);
         }},
        {"negative coins", [](Preferences& p) { p.SetCoins(-1); },
         "the stored coins -1 are negative; reading them as 0",
         [] { EXPECT_EQ(CurrencyManager::Instance().Coins(), 0); }},
        {"five copies of one completed quest",
         [](Preferences& p) {
             p.SetActiveQuests({Done("q_9"), Done("q_9"), Done("q_9"), Done("q_9"), Done("q_9")});
         },
         "holds 4 copies of quests it already holds",
         [] {
             QuestManager& quests = QuestManager::Instance();
             ASSERT_EQ(quests.ActiveQuests().size(), 1u);
             EXPECT_EQ(quests.CompleteQuestsCount(), 1);
             const Quest q = quests.ActiveQuests()[0];
             EXPECT_TRUE(quests.CollectReward(q));
             EXPECT_FALSE(quests.CollectReward(q));
             EXPECT_EQ(Preferences::Instance().GetCoins(), CurrencyManager::QuestReward)
                 << "paid once";
         }},
        {"an unknown quest",
         [](Preferences& p) {
             p.SetActiveQuests({Done("q_99"), Done("q_2")});
         },
         "holds 1 quests the game does not know",
         [] {
             const auto& active = QuestManager::Instance().ActiveQuests();
             ASSERT_EQ(active.size(), 1u);
             EXPECT_EQ(active[0].id, "q_2");
             EXPECT_FALSE(active[0].Description().empty());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.store(prefs());
        LogCapture log;
        c.check();
        int warnings = 0;
        for (const auto& e : log.entries())
            warnings +=
                e.level == LogLevel::Warning && e.message.find(c.warning) != std::string::npos;
        EXPECT_EQ(warnings, 1) << c.warning;
    }
}

}  // namespace
}  // namespace ab
