#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "RunApp.h"
#include "platform/storage/SqliteStore.h"
#include "support/TempDir.h"

namespace ab {
namespace {

using Json = nlohmann::json;

// Headless arena runs of the built binary, each on a fresh profile of its own.
class SimCommandTest : public ::testing::Test {
protected:
    test::AppRun Sim(std::vector<std::string> args, const char* seed = "1") {
        std::vector<std::string> all{
            "--seed",      seed,    "--profile", (dir / "profile.sqlite").string(),
            "--log-level", "error", "sim"};
        all.insert(all.end(), args.begin(), args.end());
        return test::RunApp(all);
    }
    static Json Parse(const test::AppRun& run) {
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return Json::parse(run.out);
    }
    test::TempDir dir;
};

// A death match ends only with the user's death; the careful autopilot may also outlast the
// time asked for. Either way every placement is listed.
TEST_F(SimCommandTest, ADeathMatchRunEndsByDeathOrTimeAndListsEveryPlacement) {
    const Json j = Parse(Sim({"--arena", "Arena_1_1", "--seconds", "60", "--json"}));
    const bool died = j["ended"] == "died";
    EXPECT_TRUE(died || j["ended"] == "time") << j["ended"];
    EXPECT_GT(j["game_time"].get<double>(), 0.0);
    EXPECT_LE(j["game_time"].get<double>(), 60.0 + 1e-6);
    const Json& rows = j["combatants"];
    ASSERT_GE(rows.size(), 16u) << "the user and the 15 bots of the first field at least";
    EXPECT_EQ(rows[0]["tag"], "Player");
    EXPECT_EQ(rows[0]["alive"], !died);
    int bots = 0, damage = 0;
    for (const Json& r : rows) {
        for (const char* key : {"nick", "tag", "level", "kills", "coins", "chests", "damage_done",
                                "healed", "runes", "abilities", "alive"})
            EXPECT_TRUE(r.contains(key)) << key;
        bots += r["tag"] == "Bot";
        damage += r["damage_done"].get<int>();
    }
    EXPECT_EQ(bots, static_cast<int>(rows.size()) - 1);
    EXPECT_GT(damage, 0);
}

// The first league's first stage: 8 combatants appear over the stage. Over seeds 1 to 4 the
// autopilot is the last one standing in at least three (as its measured rate would have it);
// a cleared stage lists everyone, every bot dead and every death somebody's kill.
TEST_F(SimCommandTest, TheAutopilotClearsTheFirstLeagueStageInThreeOfFourSeeds) {
    int cleared = 0;
    for (const char* seed : {"1", "2", "3", "4"}) {
        SCOPED_TRACE(seed);
        const Json j = Parse(Sim({"--mode", "league", "--league", "1", "--zone", "1", "--stage",
                                  "1", "--seconds", "300", "--json"},
                                 seed));
        EXPECT_FALSE(j.contains("stages")) << "one stage, not a zone run";
        if (j["ended"] != "cleared") {
            EXPECT_EQ(j["ended"], "died");
            continue;
        }
        ++cleared;
        const Json& rows = j["combatants"];
        ASSERT_EQ(rows.size(), 8u);
        EXPECT_EQ(rows[0]["tag"], "Player");
        EXPECT_EQ(rows[0]["alive"], true);
        int kills = 0;
        for (size_t i = 1; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]["alive"], false);
            kills += rows[i]["kills"].get<int>();
        }
        // No death is credited twice; one in the shrinking zone is nobody's kill.
        EXPECT_LE(kills + rows[0]["kills"].get<int>(), 7);
        EXPECT_GT(kills + rows[0]["kills"].get<int>(), 0);
    }
    EXPECT_GE(cleared, 3);
}

// The zone played as the game plays it: its three stages in a row, the user's record carried
// over the bonus island. The autopilot clears the whole zone in at least three of four runs: over
// seeds 1 to 8 (a sample of eight, so that one unlucky seed does not decide it) at least six,
// and at least three of the first four; a run that ends early says how far it got.
TEST_F(SimCommandTest, TheAutopilotClearsTheFirstZoneStageByStageInSixOfEightSeeds) {
    int zones = 0, firstFour = 0;
    for (int seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        const Json j = Parse(Sim({"--mode", "league", "--league", "1", "--zone", "1", "--zone-run",
                                  "--seconds", "300", "--json"},
                                 std::to_string(seed).c_str()));
        EXPECT_EQ(j["stages"], 3);
        const int stages = j["stages_cleared"].get<int>();
        EXPECT_EQ(j["ended"] == "cleared", stages == 3) << j["ended"];
        if (stages < 3) {
            EXPECT_EQ(j["ended"], "died");
        }
        const Json& user = j["combatants"][0];
        EXPECT_EQ(user["tag"], "Player");
        // Carried: a level gained on an earlier stage is kept on the last one played.
        if (stages >= 1) {
            EXPECT_GT(user["level"].get<int>(), 1);
        }
        zones += stages == 3;
        firstFour += stages == 3 && seed <= 4;
    }
    EXPECT_GE(zones, 6);
    EXPECT_GE(firstFour, 3);
}

TEST_F(SimCommandTest, TheSameSeedPrintsTheSameBytes) {
    const std::vector<std::string> league{"--mode",  "league", "--zone",    "2",
                                          "--stage", "2",      "--seconds", "20"};
    const test::AppRun a = Sim(league, "7");
    const test::AppRun b = Sim(league, "7");
    ASSERT_EQ(a.exitCode, 0) << a.err;
    EXPECT_FALSE(a.out.empty());
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.out.find("Arena_2_2 (league)"), std::string::npos) << a.out;
    const test::AppRun c = Sim({"--arena", "Arena_4_3", "--seconds", "20", "--json"}, "11");
    const test::AppRun d = Sim({"--arena", "Arena_4_3", "--seconds", "20", "--json"}, "11");
    EXPECT_EQ(c.out, d.out);
    EXPECT_NE(a.out, c.out);
}

// The crowd's per-agent work is spread over --threads workers: the bytes never depend on how
// many (1 is the serial path).
TEST_F(SimCommandTest, EveryThreadCountPrintsTheSameBytes) {
    struct Run {
        std::vector<std::string> args;
        const char* seed;
    };
    const Run runs[] = {
        {{"--arena", "Arena_2_1", "--seconds", "25", "--json"}, "3"},
        {{"--mode", "league", "--zone", "3", "--stage", "1", "--seconds", "25", "--json"}, "5"},
    };
    for (const Run& run : runs) {
        std::string serial;
        for (const char* threads : {"1", "2", "4", "8"}) {
            SCOPED_TRACE(std::string(run.args[1]) + " with " + threads + " threads");
            std::vector<std::string> args{"--threads", threads};
            args.insert(args.end(), run.args.begin(), run.args.end());
            const test::AppRun r = Sim(args, run.seed);
            ASSERT_EQ(r.exitCode, 0) << r.err;
            if (serial.empty())
                serial = r.out;
            else
                EXPECT_EQ(r.out, serial);
        }
    }
}

// A run plays on a copy of the profile: the only value it stores is the name a first-time
// player is given, which the user's row then shows.
TEST_F(SimCommandTest, TheRunStoresOnlyTheFirstNicknameAndShowsIt) {
    const test::AppRun r =
        Sim({"--mode", "league", "--seconds", "300", "--json"});  // a won stage is progress
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::string error;
    auto store = SqliteStore::Open(dir / "profile.sqlite", error);
    ASSERT_TRUE(store) << error;
    EXPECT_EQ(store->Keys(), std::vector<std::string>{"nick"});
    const std::string nick = store->FindString("nick").value_or("");
    EXPECT_TRUE(nick.starts_with("Player#")) << nick;
    EXPECT_NE(r.out.find("\"nick\": \"" + nick + "\""), std::string::npos) << r.out;
    store.reset();
    // A second run keeps that name.
    ASSERT_EQ(Sim({"--arena", "Arena_1_1", "--seconds", "5"}).exitCode, 0);
    store = SqliteStore::Open(dir / "profile.sqlite", error);
    ASSERT_TRUE(store) << error;
    EXPECT_EQ(store->FindString("nick").value_or(""), nick);
}

TEST_F(SimCommandTest, BadOptionsAreRefusedWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    const Case cases[] = {
        {{"--arena", "Arena_9_9", "--seconds", "10"}, "unknown arena"},
        {{"--arena", "Arena_1_1", "--seconds", "0"}, "--seconds"},
        {{"--arena", "Arena_1_1", "--seconds", "-5"}, "--seconds"},
        {{"--mode", "league", "--zone", "6", "--seconds", "10"}, "--zone"},
        {{"--mode", "league", "--zone", "0", "--seconds", "10"}, "--zone"},
        {{"--mode", "league", "--league", "4", "--seconds", "10"}, "--league"},
        {{"--mode", "league", "--stage", "4", "--seconds", "10"}, "--stage"},
        {{"--mode", "league", "--arena", "Arena_2_1", "--zone", "1", "--seconds", "10"},
         "Arena_2_1"},
        {{"--mode", "arcade", "--arena", "Arena_1_1", "--seconds", "10"}, "--mode"},
        {{"--seconds", "10"}, "--arena"},
        {{"--arena", "Arena_1_1", "--zone-run", "--seconds", "10"}, "--zone-run"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mentions);
        const test::AppRun r = Sim(c.args);
        EXPECT_NE(r.exitCode, 0);
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

}  // namespace
}  // namespace ab
