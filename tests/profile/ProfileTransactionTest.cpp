/*
 * Checks how nested profile changes are stored or undone as one, using a memory store whose writes
 * can be made to fail and a recorder for analytics. Managers change coins and experience inside
 * the transactions, while events wait for the outermost one to end. A commit stores the values and
 * releases the events; anything else restores the former values and drops them.
 */
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "ads_analytics/ProfileEvents.h"
#include "profile/ProfileTransaction.h"

namespace ab {
namespace {

using ProfileTransactionTest = test::ProfileTest;

TEST_F(ProfileTransactionTest, AnInnerChangeJoinsTheOutermostWhichNamesTheOperation) {
    {
        ProfileTransaction outer("battle payment");
        ASSERT_TRUE(outer.active());
        CurrencyManager::Instance().AddCoins(40, "reward", "battle_finish");
        {
            ProfileTransaction inner("rank experience");
            RankManager::Instance().AccumulateXp(60);
            EXPECT_EQ(store->operationInFlight(), "battle payment");
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_TRUE(store->InBatch()) << "the inner commit stored nothing yet";
        EXPECT_TRUE(analytics->events().empty()) << "held until the change is stored";
        EXPECT_TRUE(outer.Commit());
    }
    EXPECT_EQ(store->operationInFlight(), "");
    EXPECT_EQ(prefs().GetCoins(), 40);
    EXPECT_EQ(prefs().GetRankProgress(), 60);
    // Only the coins produce an event; the experience gained in the inner change adds none.
    ASSERT_EQ(analytics->events().size(), 1u);
    EXPECT_EQ(analytics->events()[0].name(), "soft_currency");
}

TEST_F(ProfileTransactionTest, AChangeThatIsNotStoredIsReadBackAndReportsNothing) {
    // Stored on its own as the balance to return to. Its event is cleared so that the empty
    // recorder below speaks for the undone change alone.
    CurrencyManager::Instance().AddCoins(100, "reward", "test");
    analytics->Clear();
    for (const bool failWrite : {true, false}) {
        SCOPED_TRACE(failWrite ? "a write failed" : "left without a commit");
        bool restored = false;
        {
            ProfileTransaction change("quest reward");
            change.OnRollBack([&] { restored = true; });
            CurrencyManager::Instance().AddCoins(250, "reward", "quest");
            {
                ProfileTransaction inner("quest progress");
                // Writes fail only while the experience is added and work again by the time of the
                // commit, so the change must remember the earlier failure.
                store->SetFailWrites(failWrite);
                RankManager::Instance().AccumulateXp(15);
                store->SetFailWrites(false);
                EXPECT_EQ(inner.Commit(), !failWrite);
            }
            Analytics::Flush();
            // In the other round nothing commits the outer change, and leaving its scope has to
            // undo even what the inner one committed.
            if (failWrite) {
                EXPECT_FALSE(change.Commit());
            }
        }
        EXPECT_TRUE(restored);
        EXPECT_EQ(CurrencyManager::Instance().Coins(), 100) << "read back from the store";
        EXPECT_EQ(RankManager::Instance().Progress(), 0);
        EXPECT_EQ(prefs().GetCoins(), 100);
        EXPECT_TRUE(analytics->events().empty());
        EXPECT_TRUE(analytics->flushes().empty()) << "the held flush went with its events";
    }
}

}  // namespace
}  // namespace ab
