/*
 * Pins the rules that turn a quest id, a completion count and the collected statistics into a
 * goal, a progress value, a completed state and a description. QuestTable holds the rules per id:
 * Goal() scales with earlier completions and an entry's progress() reads QuestStats.
 * Quest::Completed() and Quest::Description() are checked against the same goals, so changing a
 * goal formula can break tests in several places here.
 */
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "profile/QuestTable.h"
#include "services/LanguageScope.h"
#include "services/Localization.h"

namespace ab {
namespace {

// One expected goal: completeCount is how often the quest was finished before, not progress within
// the current attempt.
struct GoalCase {
    const char* id;
    int completeCount;
    int goal;
};

TEST(QuestTableTest, GoalsGrowWithCompletionsExceptTheOneTimeQuests) {
    // Most goals rise by a fixed step: q_1 starts at 300 and adds 200 per completion, giving 700
    // after two. q_18 is a time limit and shrinks instead: 30 - 4 * 4 = 14 after four completions,
    // then it stays at 10. Ids without a rule, q_5 and q_21, give 0. The last row requires the
    // result to stop at the largest int rather than overflow.
    const GoalCase cases[] = {
        {"q_1", 0, 300},
        {"q_1", 2, 700},
        {"q_2", 0, 1},
        {"q_2", 3, 7},
        {"q_3", 1, 4},
        {"q_4", 2, 5},
        {"q_6", 0, 1},
        {"q_6", 9, 1},
        {"q_7", 4, 1},
        {"q_8", 0, 2},
        {"q_9", 1, 6},
        {"q_10", 3, 4},
        {"q_11", 0, 1},
        {"q_12", 2, 300},
        {"q_13", 1, 200},
        {"q_14", 0, 40},
        {"q_14", 2, 90},
        {"q_15", 1, 2},
        {"q_16", 0, 3},
        {"q_16", 2, 7},
        {"q_17", 1, 3},
        {"q_19", 5, 1},
        {"q_20", 0, 1},
        {"q_18", 0, 30},
        {"q_18", 1, 26},
        {"q_18", 4, 14},
        {"q_18", 5, 10},
        {"q_18", 40, 10},
        {"q_5", 0, 0},
        {"q_21", 3, 0},
        {"q_1", 2147483647, 2147483647},
    };
    for (const GoalCase& c : cases)
        EXPECT_EQ(QuestTable::Goal(c.id, c.completeCount), c.goal)
            << c.id << " completed " << c.completeCount << " times";
}

TEST(QuestTableTest, EachQuestMeasuresItsCounter) {
    QuestStats s;
    int value = 1;
    // Walking the member pointers gives the listed counters the distinct values 1, 2, 3 and so on,
    // so an entry that reads the wrong counter yields a different number.
    for (const auto& f : QuestStats::kFields)
        s.*f.member = value++;
    // The expected values are copied here, so this table must come after the loop that fills s.
    // q_16 is the one quest that adds two counters.
    const std::pair<const char*, int> measured[] = {
        {"q_1", s.damage},
        {"q_2", s.chests},
        {"q_3", s.bestKills},
        {"q_4", s.runes},
        {"q_6", s.characterUpgrades},
        {"q_7", s.weaponUpgrades},
        {"q_8", s.bestLevel},
        {"q_9", s.kills},
        {"q_10", s.hasteRuneKills},
        {"q_11", s.bleedKills},
        {"q_12", s.heal},
        {"q_13", s.coins},
        {"q_14", s.bestCoins},
        {"q_15", s.dominatingCount},
        {"q_16", s.deathMatchPlayed + s.battleRoyalePlayed},
        {"q_17", s.battleRoyalePlayed},
        {"q_18", s.firstKillTime},
        {"q_19", s.bleedSurvive},
        {"q_20", s.damageRuneKills},
    };
    for (auto [id, expected] : measured) {
        const QuestTable::Entry* e = QuestTable::Find(id);
        // The entry is dereferenced next, so a missing one has to end the test here.
        ASSERT_NE(e, nullptr) << id;
        EXPECT_EQ(e->progress(s), expected) << id;
    }
    EXPECT_EQ(QuestTable::Find("q_5"), nullptr);
}

TEST(QuestTest, CompletionIsAFloorExceptForTheTimeQuest) {
    struct Case {
        const char* id;
        int progress;
        bool completed;
    };
    // q_9 needs at least 3, and going over still counts. q_18 needs a time from 1 to 30: zero,
    // negative values and kNoTime mean no valid time, and 31 is too slow. The unknown q_77 has
    // goal 0, so a progress of 0 already completes it.
    const Case cases[] = {
        {"q_9", 2, false},   {"q_9", 3, true},
        {"q_9", 40, true},   {"q_18", 0, false},
        {"q_18", 1, true},   {"q_18", 30, true},
        {"q_18", 31, false}, {"q_18", QuestStats::kNoTime, false},
        {"q_18", -5, false}, {"q_77", 0, true},
    };
    for (const Case& c : cases) {
        Quest q;
        q.id = c.id;
        q.progress = c.progress;
        EXPECT_EQ(q.Completed(), c.completed) << c.id << " at " << c.progress;
    }
}

TEST(QuestTest, TheDescriptionNamesTheGoal) {
    // The expected sentences are English, so the language is fixed for as long as this object
    // lives.
    test::LanguageScope en("EN");
    Quest q;
    q.id = "q_9";
    q.completeCount = 1;
    EXPECT_EQ(q.Description(), "Kill enemies: 6");
    // completeCount is still 1 from above, so the limit is 30 - 4 = 26 seconds.
    q.id = "q_18";
    EXPECT_EQ(q.Description(), "Finish a battle within 26 seconds");
}

}  // namespace
}  // namespace ab
