/*
 * Checks how experience turns into ranks and how the result is stored. Rank and progress are
 * placed in prefs first, the manager is then obtained through Instance(), and AccumulateXp() is
 * compared with both the manager's own values and what prefs hold afterwards. The expected
 * thresholds follow 100 + 50 * rank.
 */
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "platform/core/Log.h"

namespace ab {
namespace {

using RankManagerTest = test::ProfileTest;

// Progress is the experience gathered within the current rank, not a lifetime total, and
// endThreshold belongs to the rank reached.
struct AccumulateCase {
    int rank, progress, xp;
    bool gained;
    int endRank, endProgress, endThreshold;
};

TEST_F(RankManagerTest, AccumulationRaisesTheRankAsOftenAsTheExperienceAllows) {
    // A rank-up subtracts the threshold and carries the remainder on. With 260 from rank 0, 100 is
    // spent and then 150, leaving 10 towards 200. In the last row 240 + 15 passes 250 and leaves
    // 5.
    const AccumulateCase cases[] = {
        {0, 0, RankManager::CalculateXp(7), true, 1, 5, 150},  // 7 kills = 105
        {0, 0, 100, true, 1, 0, 150},                          // an exact fill counts
        {0, 0, 99, false, 0, 99, 100},
        {0, 0, 260, true, 2, 10, 200},  // 100, then 150
        {0, 40, 0, false, 0, 40, 100},
        {0, 0, 3250, true, 10, 0, 600},  // 25·n·(n−1) + 100·n for rank 10
        {3, 240, 15, true, 4, 5, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "rank " << c.rank << " progress " << c.progress << " + " << c.xp);
        // The manager is a singleton, so the previous case's instance is dropped before the prefs
        // change and a new one starts from the new values.
        RankManager::ResetInstance();
        prefs().SetRank(c.rank);
        prefs().SetRankProgress(c.progress);
        RankManager& rank = RankManager::Instance();
        // Counted after the manager exists, so the two expected writes, rank and progress, belong
        // to AccumulateXp() alone.
        const int writes = store->writeCount();
        EXPECT_EQ(rank.AccumulateXp(c.xp), c.gained);
        EXPECT_EQ(rank.Rank(), c.endRank);
        EXPECT_EQ(rank.Progress(), c.endProgress);
        EXPECT_EQ(rank.Threshold(), c.endThreshold);
        EXPECT_EQ(prefs().GetRank(), c.endRank);
        EXPECT_EQ(prefs().GetRankProgress(), c.endProgress);
        EXPECT_EQ(store->writeCount(), writes + 2) << "stored even when nothing changed";
    }
}

TEST_F(RankManagerTest, KillsAreWorthFifteenAndThresholdsGrowByFifty) {
    EXPECT_EQ(RankManager::CalculateXp(0), 0);
    EXPECT_EQ(RankManager::CalculateXp(7), 105);
    prefs().SetRank(3);
    EXPECT_EQ(RankManager::Instance().Threshold(), 250);
}

TEST_F(RankManagerTest, ANegativeStoredRankReadsAsZero) {
    // Used as it is, this rank would push 100 + 50 * rank far outside the int range. Read as 0 it
    // gives the threshold 100, which 50 experience does not reach.
    prefs().SetRank(-1000000000);
    LogCapture log;
    RankManager& rank = RankManager::Instance();
    EXPECT_EQ(rank.Rank(), 0);
    EXPECT_EQ(rank.Threshold(), 100);
    EXPECT_FALSE(rank.AccumulateXp(50));
}

}  // namespace
}  // namespace ab
