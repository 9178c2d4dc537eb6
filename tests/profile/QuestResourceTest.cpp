/*
 * Checks that quest definitions load from the built-in data and from JSON files, and that bad
 * files are refused with a useful error. Load() without a path supplies the shipped list, which is
 * then used to simulate many daily draws. The failure tests write JSON into a temporary directory,
 * call Load(path), and inspect the caught ContentError through file(), place() and what(). Their
 * texts are built from Quest::kKnownIds, so a case breaks one rule while the rest of the list
 * stays valid.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "platform/core/JsonNode.h"
#include "platform/core/Rng.h"
#include "profile/QuestResource.h"
#include "support/TempDir.h"

namespace ab {
namespace {

TEST(QuestResource, TheShippedQuestsAllowFiveOnOfferWithoutTheLeagueQuest) {
    const std::vector<Quest> quests = QuestResource::Load();
    ASSERT_EQ(quests.size(), Quest::kKnownIds.size());
    // This bound leaves the league quest out, because the draw below must fill its slots without
    // it.
    EXPECT_GE(QuestResource::MaxCompatibleWithoutLeagueQuest(quests), Quest::kActiveCount);
    for (const Quest& q : quests) {
        EXPECT_EQ(q.progress, 0) << q.id;
        EXPECT_EQ(q.completeCount, 0) << q.id;
        EXPECT_FALSE(q.collected) << q.id;
    }
    // The daily draw under the group rule, q_17 held back, finishes every time.
    Rng rng(7);
    // The generator is seeded once outside the loop, so the 200 rounds differ from one another yet
    // repeat exactly on the next run.
    for (int round = 0; round < 200; ++round) {
        std::vector<const Quest*> active;
        int tries = 0;
        // A clashing pick is thrown away and drawn again. The cap of 10000 tries turns a draw that
        // gets stuck into a failed size check instead of an endless loop.
        while (active.size() < Quest::kActiveCount && ++tries < 10000) {
            // The active list keeps addresses of elements in quests, which stays valid because
            // that vector is const and never reallocates.
            const Quest& q = quests[rng.Range(0, static_cast<int>(quests.size()))];
            bool clash = q.id == Quest::kLeagueQuestId;
            for (const Quest* a : active)
                clash |= a->id == q.id || (q.group != 0 && a->group == q.group);
            if (!clash) active.push_back(&q);
        }
        // The literal 5 also pins Quest::kActiveCount, since the loop stops at that constant.
        ASSERT_EQ(active.size(), 5u) << "round " << round;
    }
}

TEST(QuestResource, AMalformedFileNamesTheFileAndThePlace) {
    // Every known quest, for cases that break just one thing.
    std::string all;
    // Each entry starts with a comma, so the text can follow another element directly. Where it
    // opens the array, substr(1) drops that comma.
    for (auto id : Quest::kKnownIds)
        all += std::string(",{\"id\":\"") + std::string(id) + "\",\"group\":0}";
    // The search stops at the brace closing the first entry and +1 keeps the comma after it. This
    // relies on q_1 being first in kKnownIds.
    const std::string rest = all.substr(all.find("},") + 1);  // all but q_1
    // Columns are the file text, the expected place and a fragment of the message. Places count
    // array elements from zero: 19 valid quests fill /0 to /18, so the stray 7 is at /19, and a
    // repeated q_1 placed after the first one is at /1/id.
    const std::string cases[][3] = {
        {R"({"id":"q_1"})", "/", "an array"},
        {"[" + all.substr(1) + ",7]", "/19", "a quest object"},
        {R"([{"group":0})" + rest + "]", "/0", "\"id\""},
        {R"([{"id":"q_5","group":0})" + rest + "]", "/0/id", "a quest id of the game"},
        {R"([{"id":"q_1","group":0})" + all + "]", "/1/id", "not listed before"},
        {R"([{"id":"q_1","group":-2})" + rest + "]", "/0/group", "expected"},
        {R"([{"id":"q_1","gruop":0})" + rest + "]", "/0/gruop", "unknown key"},
        {R"([{"id":"q_1","group":0,"collected":1})" + rest + "]", "/0/collected", "expected"},
        {"[" + rest.substr(1) + "]", "/", "\"q_1\" is missing"},
        {"[" + all.substr(1), "", "line"},  // cut short
    };
    test::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        const auto file = dir / "quests.json";
        // The unnamed stream is destroyed at the end of this statement, so the text is flushed and
        // the file closed before Load() opens it. Opening it also truncates what the previous case
        // wrote.
        std::ofstream(file) << c[0];
        try {
            QuestResource::Load(file);
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), file.string());
            // An empty place means the case does not check it: the truncated text is recognised by
            // the word "line" in its message.
            if (!c[1].empty()) {
                EXPECT_EQ(e.place(), c[1]) << e.what();
            }
            EXPECT_NE(std::string(e.what()).find(c[2]), std::string::npos) << e.what();
        }
    }
}

TEST(QuestResource, GroupsThatCannotFillFiveSlotsAreRefused) {
    // Everything in two groups except q_17 and two ungrouped quests: at most four together.
    std::string text = "[";
    int i = 0;
    for (auto id : Quest::kKnownIds) {
        // The counter i alternates the remaining quests between groups 1 and 2. One quest from
        // either group plus q_1 and q_2 makes four; q_17 has group 0 too but does not count
        // towards the offer.
        const int group = id == "q_1" || id == "q_2" ? 0 : (id == "q_17" ? 0 : 1 + i % 2);
        text += (i++ ? "," : "") + std::string("{\"id\":\"") + std::string(id) +
                "\",\"group\":" + std::to_string(group) + "}";
    }
    text += "]";
    test::TempDir dir;
    std::ofstream(dir / "quests.json") << text;
    try {
        QuestResource::Load(dir / "quests.json");
        ADD_FAILURE() << "loaded";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("only 4 quests"), std::string::npos) << e.what();
    }
    // A file that does not exist is reported with the same exception type as bad content.
    EXPECT_THROW(QuestResource::Load(dir / "missing.json"), ContentError);
}

}  // namespace
}  // namespace ab
