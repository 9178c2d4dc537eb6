/*
 * Tests the life of the offered quests: drawing five from the stored list, measuring them against
 * shared counters, paying for completed ones and replacing them after the refresh time. Most tests
 * write preferences first and only then ask for the manager, because it loads its state when the
 * instance is created. The counters are then changed directly and take effect at the next
 * completion check. Resetting the instance while keeping the store plays the part of a restart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "ProfileFixture.h"
#include "platform/core/Log.h"
#include "profile/QuestManager.h"
#include "support/ZonedFakeClock.h"

namespace ab {
namespace {

using QuestManagerTest = test::ProfileTest;

// Builds a quest as the store would hold it; progress and the collected flag keep their defaults,
// so a test that needs them sets them afterwards.
Quest Q(std::string id, int group = 0, int completeCount = 0) {
    Quest q;
    q.id = std::move(id);
    q.group = group;
    q.completeCount = completeCount;
    return q;
}

// The result points into the manager's own list, so it must be looked up again after a new draw.
// It is null when the quest is not on offer.
const Quest* FindActive(QuestManager& quests, std::string_view id) {
    for (const Quest& q : quests.ActiveQuests())
        if (q.id == id) return &q;
    return nullptr;
}

// Reads the full list, whose counts move on while the active copies keep theirs. -1 tells a
// missing quest from one never completed.
int ListedCount(QuestManager& quests, std::string_view id) {
    for (const Quest& q : quests.QuestList())
        if (q.id == id) return q.completeCount;
    return -1;
}

TEST_F(QuestManagerTest, AFreshProfileDrawsFiveQuestsAndRefreshesTomorrowAtNine) {
    clock->SetLocal({2026, 3, 5, 14, 30, 0});
    QuestManager& quests = QuestManager::Instance();
    // Creating the manager fills the list with the known quests but draws none; the first draw
    // waits for UpdateQuests.
    EXPECT_TRUE(quests.ActiveQuests().empty());
    ASSERT_EQ(quests.QuestList().size(), Quest::kKnownIds.size());

    // A non-zero counter, so that the comparison after the draw proves a reset.
    quests.QuestStats().kills = 7;
    EXPECT_TRUE(quests.UpdateQuests());
    ASSERT_EQ(quests.ActiveQuests().size(), 5u);
    EXPECT_EQ(quests.QuestStats(), QuestStats{}) << "the counters start over";
    EXPECT_EQ(quests.CompleteQuestsCount(), 0);
    // The hour of the draw does not matter: drawn on 5 March at 14:30, the next refresh is due on
    // 6 March at 09:00.
    EXPECT_EQ(prefs().GetUpdateQuestDate(), (DateTime{2026, 3, 6, 9, 0, 0}));
    EXPECT_EQ(prefs().GetActiveQuests(), quests.ActiveQuests());
    EXPECT_EQ(prefs().GetQuestStats(), QuestStats{});
    for (const Quest& q : quests.ActiveQuests()) {
        EXPECT_EQ(q.progress, 0);
        EXPECT_FALSE(q.collected);
    }
    EXPECT_FALSE(quests.UpdateQuests()) << "the same day keeps its quests";
}

// Quests last drawn at `drawn`; the menu starts again at `now`.
struct RefreshCase {
    // Becomes the suffix of the test's name, so it must be unique in the suite and hold only
    // letters and digits.
    const char* name;
    DateTime drawn;
    DateTime now;
    bool replaced;
};

class QuestRefreshTest : public test::ProfileTest,
                         public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(QuestRefreshTest, ReplacesOnlyStrictlyAfterNineTheNextDay) {
    const RefreshCase& c = GetParam();
    clock->SetLocal(c.drawn);
    QuestManager& quests = QuestManager::Instance();
    // Draws directly, whatever the refresh date says, and so sets that date from the drawn time of
    // the case.
    quests.GenerateNewQuests();
    const std::vector<Quest> before = quests.ActiveQuests();
    quests.QuestStats().damage = 1;  // no quest completes from this

    clock->SetLocal(c.now);
    EXPECT_EQ(quests.UpdateQuests(), c.replaced);
    // The counter set to 1 above serves as a marker: a replacement resets it to 0, otherwise it
    // survives.
    EXPECT_EQ(quests.QuestStats().damage, c.replaced ? 0 : 1);
    // Only the unchanged case compares the lists, since a new random draw may happen to pick the
    // same quests.
    if (!c.replaced) {
        EXPECT_EQ(quests.ActiveQuests(), before);
    }
}

// The limit is a date and time, not an hour of the day. Quests drawn on 5 March at 08:00 last past
// 09:00 that morning, because their limit is 6 March at 09:00; at 07:00 on 9 March that limit is
// long past, so they are replaced. A clock set back lies before the limit and keeps them.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuestRefreshTest,
    ::testing::Values(
        RefreshCase{"MorningSameDay", {2026, 3, 5, 8, 0, 0}, {2026, 3, 5, 9, 30, 0}, false},
        RefreshCase{"JustBeforeNine", {2026, 3, 5, 8, 0, 0}, {2026, 3, 6, 8, 59, 59}, false},
        RefreshCase{"AtNineExactly", {2026, 3, 5, 23, 0, 0}, {2026, 3, 6, 9, 0, 0}, false},
        RefreshCase{"JustAfterNine", {2026, 3, 5, 23, 0, 0}, {2026, 3, 6, 9, 0, 1}, true},
        RefreshCase{"AfterMidnight", {2026, 3, 5, 23, 0, 0}, {2026, 3, 6, 0, 0, 1}, false},
        RefreshCase{"DaysLater", {2026, 3, 5, 12, 0, 0}, {2026, 3, 9, 7, 0, 0}, true},
        RefreshCase{"NewYear", {2026, 12, 31, 22, 0, 0}, {2027, 1, 1, 9, 0, 1}, true},
        RefreshCase{"ClockSetBack", {2026, 3, 5, 12, 0, 0}, {2026, 3, 1, 12, 0, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Real elapsed time across a daylight-saving change in a zone with one: the refresh stays at
// 09:00 on the wall clock.
struct DstCase {
    const char* name;
    DateTime drawn;          // local
    std::int64_t elapsed;    // real seconds later
    DateTime expectedLocal;  // what the wall clock shows then
    bool replaced;
};

class QuestRefreshDstTest : public test::ProfileTest,
                            public ::testing::WithParamInterface<DstCase> {};

TEST_P(QuestRefreshDstTest, TheRefreshHourFollowsTheWallClock) {
    const DstCase& c = GetParam();
    // A POSIX zone rule: one hour ahead of UTC, two in summer, changing on the last Sundays of
    // March and October. Spelling the rule out keeps the cases independent of the zone of the
    // machine.
    test::ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    auto zoned = std::make_shared<test::ZonedFakeClock>();
    // Takes the place of the fixture's clock, whose local time equals UTC and so has no shift to
    // test.
    Clock::SetCurrent(zoned);
    zoned->SetLocal(c.drawn);
    QuestManager& quests = QuestManager::Instance();
    quests.GenerateNewQuests();

    zoned->Advance(c.elapsed);
    // Checks the fake clock first, so a wrong conversion is not mistaken for a wrong refresh.
    EXPECT_EQ(zoned->LocalNow(), c.expectedLocal);
    EXPECT_EQ(quests.UpdateQuests(), c.replaced);
}

// Autumn by numbers: 17 hours after 10:00 summer time would be 03:00, which the shift turns into
// 02:00, the second time that hour is shown. After 23 hours the clock reads 08:00 instead of
// 09:00, so a refresh timed by elapsed hours would come too early.
constexpr std::int64_t kHour = 3600;
INSTANTIATE_TEST_SUITE_P(
    Cases, QuestRefreshDstTest,
    ::testing::Values(
        // Summer time starts 2026-03-29 02:00: 09:00 comes 22 h after 10:00 the day before.
        DstCase{"SpringBefore",
                {2026, 3, 28, 10, 0, 0},
                22 * kHour - 60,
                {2026, 3, 29, 8, 59, 0},
                false},
        DstCase{
            "SpringAfter", {2026, 3, 28, 10, 0, 0}, 22 * kHour + 1, {2026, 3, 29, 9, 0, 1}, true},
        // Winter time returns 2026-10-25 03:00: 09:00 comes 24 h after 10:00 the day before.
        DstCase{"AutumnRepeatedHour",
                {2026, 10, 24, 10, 0, 0},
                17 * kHour,
                {2026, 10, 25, 2, 0, 0},
                false},
        DstCase{
            "AutumnBefore", {2026, 10, 24, 10, 0, 0}, 23 * kHour, {2026, 10, 25, 8, 0, 0}, false},
        DstCase{"AutumnAfter",
                {2026, 10, 24, 10, 0, 0},
                24 * kHour + 1,
                {2026, 10, 25, 9, 0, 1},
                true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestManagerTest, AWaitingCompletedQuestHoldsTheRefreshUntilCollected) {
    // Stored before the first Instance() call, which loads these quests instead of starting with
    // none.
    prefs().SetActiveQuests({Q("q_2"), Q("q_1"), Q("q_8"), Q("q_12"), Q("q_13", 3)});
    prefs().SetUpdateQuestDate({2026, 1, 2, 9, 0, 0});
    clock->SetLocal({2026, 1, 1, 18, 0, 0});
    QuestManager& quests = QuestManager::Instance();
    // One chest is enough to complete q_2, which then waits for its reward.
    quests.QuestStats().chests = 1;
    quests.CheckQuestsCompletion();
    ASSERT_EQ(quests.CompleteQuestsCount(), 1);

    // Past the stored refresh time of 2 January 09:00, so the uncollected reward is the only thing
    // holding the quests.
    clock->SetLocal({2026, 1, 3, 12, 0, 0});
    EXPECT_FALSE(quests.UpdateQuests());
    EXPECT_EQ(quests.ActiveQuests()[0].id, "q_2");
    EXPECT_EQ(quests.QuestStats().chests, 1) << "the counters run on with the old quests";

    // The clock stays put between the refused and the accepted update, which leaves collecting as
    // the sole cause. The next refresh counts from today, 3 January, not from the missed date.
    ASSERT_TRUE(quests.CollectReward(quests.ActiveQuests()[0]));
    EXPECT_TRUE(quests.UpdateQuests()) << "re-entering the menu after collecting replaces all";
    EXPECT_EQ(quests.ActiveQuests().size(), 5u);
    EXPECT_EQ(prefs().GetUpdateQuestDate(), (DateTime{2026, 1, 4, 9, 0, 0}));
}

TEST_F(QuestManagerTest, TheLeagueQuestNeedsRankFourAndGroupsNeverMeet) {
    for (const int rank : {3, 4}) {
        prefs().SetRank(rank);
        // Both managers are dropped after the rank is written, so that the new instances read it
        // from the store instead of keeping the rank of the previous round.
        RankManager::ResetInstance();
        QuestManager::ResetInstance();
        QuestManager& quests = QuestManager::Instance();
        std::map<int, int> groupPairs;  // groups seen twice in one draw (non-zero: never)
        int leagueQuestDraws = 0;
        int drawsWithTwoUngrouped = 0;
        // Draws are random, so the rules that must hold are checked on each one, while what may
        // happen needs to turn up at least once in 300. The fixture's fixed seed makes the outcome
        // repeatable.
        for (int draw = 0; draw < 300; ++draw) {
            quests.GenerateNewQuests();
            const auto& active = quests.ActiveQuests();
            ASSERT_EQ(active.size(), 5u);
            std::set<std::string> ids;
            std::map<int, int> perGroup;
            for (const Quest& q : active) {
                ids.insert(q.id);
                ++perGroup[q.group];
            }
            EXPECT_EQ(ids.size(), 5u) << "no quest twice";
            for (auto [group, n] : perGroup)
                if (group != 0 && n > 1) ++groupPairs[group];
            // Indexing adds a zero entry when no quest of group 0 was drawn, so this comes after
            // the loop over the groups.
            if (perGroup[0] >= 2) ++drawsWithTwoUngrouped;
            if (ids.contains("q_17")) ++leagueQuestDraws;
        }
        EXPECT_TRUE(groupPairs.empty());
        EXPECT_GT(drawsWithTwoUngrouped, 0) << "quests of group 0 may be on offer together";
        if (rank == 3)
            EXPECT_EQ(leagueQuestDraws, 0);
        else
            EXPECT_GT(leagueQuestDraws, 0);
    }
}

TEST_F(QuestManagerTest, AQuestCompletedBeforeAsksForMoreAndKeepsItsGoalUntilReplaced) {
    // q_9 was completed once: goal 6. Two battles since the refresh, 4 kills and 2 kills.
    // Only five quests, one per group, so q_9 is surely drawn.
    prefs().SetQuestList({Q("q_9", 4, 1), Q("q_2", 0), Q("q_4", 1), Q("q_6", 2), Q("q_13", 3)});
    QuestManager& q2 = QuestManager::Instance();
    q2.GenerateNewQuests();
    ASSERT_NE(FindActive(q2, "q_9"), nullptr);
    // The goal grows by 3 with each completion here: 6 after one and 9 after two.
    EXPECT_EQ(FindActive(q2, "q_9")->Goal(), 6);

    q2.QuestStats().kills += 4;
    q2.CheckQuestsCompletion();
    EXPECT_FALSE(FindActive(q2, "q_9")->Completed());
    // Progress is taken from the running total of kills, so 4 now and 2 more later reach the goal
    // of 6.
    EXPECT_EQ(FindActive(q2, "q_9")->progress, 4);
    q2.QuestStats().kills += 2;
    q2.CheckQuestsCompletion();
    // A reference into the active list, good only until the next draw replaces that list; it is
    // last used for collecting the reward.
    const Quest& done = *FindActive(q2, "q_9");
    EXPECT_TRUE(done.Completed());
    EXPECT_EQ(done.completeCount, 1) << "the active copy keeps its count and goal";
    EXPECT_EQ(done.Goal(), 6);
    // The listed count rises to 2 at once, and the next draw takes its goal from there.
    EXPECT_EQ(ListedCount(q2, "q_9"), 2);
    EXPECT_EQ(q2.CompleteQuestsCount(), 1);

    // More kills do not count the completion again.
    q2.QuestStats().kills += 10;
    q2.CheckQuestsCompletion();
    EXPECT_EQ(ListedCount(q2, "q_9"), 2);
    EXPECT_EQ(q2.CompleteQuestsCount(), 1);
    EXPECT_EQ(FindActive(q2, "q_9")->progress, 6) << "a completed quest is no longer measured";

    ASSERT_TRUE(q2.CollectReward(done));
    q2.GenerateNewQuests();
    EXPECT_EQ(FindActive(q2, "q_9")->Goal(), 9) << "drawn again after two completions";

    // Everything survives a restart.
    const std::vector<Quest> offered = q2.ActiveQuests();
    // Drops only what is in memory. The store stays bound, so the next instance has to rebuild
    // both lists from it.
    QuestManager::ResetInstance();
    QuestManager& restarted = QuestManager::Instance();
    EXPECT_EQ(ListedCount(restarted, "q_9"), 2);
    EXPECT_EQ(restarted.ActiveQuests(), offered);
}

TEST_F(QuestManagerTest, TheTimeQuestAndTheOneTimeQuests) {
    // Five quests for five places, with no group other than 0 repeated, so each is certain to be
    // drawn. The earlier completions of q_6, q_7 and q_19 would show if their goals grew with the
    // count.
    prefs().SetQuestList(
        {Q("q_18", 0, 0), Q("q_6", 2, 7), Q("q_7", 0, 3), Q("q_19", 6, 12), Q("q_1", 0, 0)});
    QuestManager& quests = QuestManager::Instance();
    quests.GenerateNewQuests();
    for (const char* once : {"q_6", "q_7", "q_19"})
        EXPECT_EQ(FindActive(quests, once)->Goal(), 1) << once;

    // No battle yet: no time measured, nothing complete.
    quests.QuestStats().characterUpgrades += 1;  // one character upgrade
    quests.CheckQuestsCompletion();
    EXPECT_TRUE(FindActive(quests, "q_6")->Completed());
    // For this quest a smaller value is better, so a time not yet measured must not pass for a
    // very fast one.
    EXPECT_FALSE(FindActive(quests, "q_18")->Completed());
    EXPECT_EQ(ListedCount(quests, "q_6"), 8);

    // A battle of 31 s is too slow for the goal of 30 s; a later one of 25 s makes it.
    QuestStats& s = quests.QuestStats();
    // Taking the minimum keeps the best time over several battles: first 31, then 25. Only the
    // second is within the goal of 30.
    s.firstKillTime = std::min(s.firstKillTime, 31);
    quests.CheckQuestsCompletion();
    EXPECT_EQ(FindActive(quests, "q_18")->progress, 31);
    EXPECT_FALSE(FindActive(quests, "q_18")->Completed());
    s.firstKillTime = std::min(s.firstKillTime, 25);
    quests.CheckQuestsCompletion();
    EXPECT_TRUE(FindActive(quests, "q_18")->Completed());
    EXPECT_EQ(ListedCount(quests, "q_18"), 1);
    // Only q_6 and q_18 are complete; both are collected next, before new quests are drawn.
    EXPECT_EQ(quests.CompleteQuestsCount(), 2);

    ASSERT_TRUE(quests.CollectReward(*FindActive(quests, "q_18")));
    ASSERT_TRUE(quests.CollectReward(*FindActive(quests, "q_6")));
    quests.GenerateNewQuests();
    EXPECT_EQ(FindActive(quests, "q_18")->Goal(), 26) << "a shorter time once completed";
    EXPECT_EQ(FindActive(quests, "q_6")->Goal(), 1);
}

TEST_F(QuestManagerTest, CollectingPaysOnceAndLowersTheBadge) {
    prefs().SetCoins(100);
    // The stored rank counts from zero, while the event below reports the account level as one
    // more: 2 becomes 3.
    prefs().SetRank(2);
    prefs().SetActiveQuests({Q("q_2"), Q("q_4", 1), Q("q_1"), Q("q_8"), Q("q_12")});
    QuestManager& quests = QuestManager::Instance();
    quests.QuestStats().chests = 1;
    quests.QuestStats().runes = 1;
    quests.CheckQuestsCompletion();
    ASSERT_EQ(quests.CompleteQuestsCount(), 2);

    // A copy, not a reference: its collected flag stays false after the payment. Passing it again
    // below shows that the manager goes by its own record and not by the quest it is handed.
    const Quest chests = quests.ActiveQuests()[0];
    EXPECT_TRUE(quests.CollectReward(chests));
    // The 100 coins at the start plus the reward of 250.
    EXPECT_EQ(CurrencyManager::Instance().Coins(), 350);
    EXPECT_EQ(prefs().GetCoins(), 350);
    EXPECT_EQ(quests.CompleteQuestsCount(), 1);
    EXPECT_TRUE(quests.ActiveQuests()[0].collected);
    EXPECT_TRUE(prefs().GetActiveQuests()[0].collected);
    EXPECT_EQ(analytics->EventsNamed("soft_currency"),
              std::vector<AnalyticsEvent>{AnalyticsEvent("soft_currency")
                                              .Add("category", "reward")
                                              .Add("item_id", "quest")
                                              .Add("value", 250)
                                              .Add("account_level", 3)});

    // A second press, or a press on a quest still under way, pays nothing.
    EXPECT_FALSE(quests.CollectReward(chests));
    // The third quest, q_1, has not been completed, so there is nothing to pay.
    EXPECT_FALSE(quests.CollectReward(quests.ActiveQuests()[2]));
    EXPECT_EQ(CurrencyManager::Instance().Coins(), 350);
    EXPECT_EQ(quests.CompleteQuestsCount(), 1);
    EXPECT_EQ(analytics->EventsNamed("soft_currency").size(), 1u);
}

TEST_F(QuestManagerTest, TheBadgeIsCountedFromTheStoredQuestsAtStart) {
    // Its progress reaches the goal and it is not collected, so it counts for the badge; the next
    // one is finished too but already paid.
    Quest waiting = Q("q_2");
    waiting.progress = 1;
    Quest taken = Q("q_4", 1);
    taken.progress = 3;
    taken.collected = true;
    // An id the game does not know (goal 0, no text) is not one it stored: it is not on offer.
    prefs().SetActiveQuests({waiting, taken, Q("q_1"), Q("q_99", 9), Q("q_8")});
    QuestManager& quests = QuestManager::Instance();
    EXPECT_EQ(quests.CompleteQuestsCount(), 1);
    // Five quests were stored and the unknown one is left out, which moves q_8 from index 4 to 3.
    ASSERT_EQ(quests.ActiveQuests().size(), 4u);
    EXPECT_EQ(quests.ActiveQuests()[3].id, "q_8");
}

TEST_F(QuestManagerTest, ADamagedStoredListDrawsWhatItCanInsteadOfSpinning) {
    std::vector<std::string> warnings;
    // The listener writes into a local vector, so it must be removed before that vector goes out
    // of scope.
    Log::SetListener([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Warning) warnings.emplace_back(m);
    });
    // The first two share group 4, so only one of them can be on offer; with the third held back,
    // a single quest is left for five places.
    prefs().SetQuestList({Q("q_3", 4), Q("q_9", 4), Q("q_17", 5)});  // rank 0: q_17 held back
    QuestManager& quests = QuestManager::Instance();
    quests.GenerateNewQuests();
    // Removed before the fatal checks: one that failed would leave the test early, with the
    // listener still holding a reference to the dead vector.
    Log::SetListener(nullptr);
    ASSERT_EQ(quests.ActiveQuests().size(), 1u);
    EXPECT_EQ(quests.ActiveQuests()[0].group, 4);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("only 1"), std::string::npos);
}

TEST_F(QuestManagerTest, SeededDrawsRepeat) {
    QuestManager& quests = QuestManager::Instance();
    Rng::SeedShared(7);
    quests.GenerateNewQuests();
    const std::vector<Quest> first = quests.ActiveQuests();
    // The first draw advanced the shared generator, so it must be seeded again to give the same
    // sequence. No quest was completed in between, so both draws start from the same list.
    Rng::SeedShared(7);
    quests.GenerateNewQuests();
    EXPECT_EQ(quests.ActiveQuests(), first);
}

}  // namespace
}  // namespace ab
