/*
 * Records battles to a file with one run of the game, then plays them again in separate runs and
 * compares what is printed. The replaying runs get just the file, without the seed, arena or
 * profile of the recording, so what they need has to come from it. The last test turns to
 * refusals, where the exit code must be non-zero and the error must give the reason.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "RunApp.h"
#include "support/FileText.h"
#include "support/TempDir.h"

namespace ab {
namespace {

// Replays through the real binary: recorded by `sim` and `autoplay` (--record), played again
// and checked by `replay`, and refused when they are damaged or are no replays.
class ReplayCommandTest : public ::testing::Test {
protected:
    // Points the data, home and temporary directories into the test's own directory, so that runs
    // without --profile do not depend on the user's environment. The log options go first, ahead
    // of the subcommand in `args`.
    test::AppRun Run(std::vector<std::string> args) {
        std::vector<std::string> all{"--log-level", "error"};
        all.insert(all.end(), args.begin(), args.end());
        return test::RunChild(AB_APP_BINARY, all,
                              {{"XDG_DATA_HOME", (dir / "xdg").string()},
                               {"HOME", (dir / "home").string()},
                               {"TMPDIR", dir.path().string()}});
    }
    // Shared by the runs of one test, which is how a replay reaches the next run; gtest builds a
    // new fixture for each test, so file names may repeat between tests.
    test::TempDir dir;
};

TEST_F(ReplayCommandTest, ASimRunOfEachModePlaysAgainToItsSummaryByteForByte) {
    const std::vector<std::vector<std::string>> runs{
        {"--arena", "Arena_2_1", "--seconds", "20"},
        {"--mode", "league", "--zone", "1", "--stage", "2", "--seconds", "20"},
        {"--mode", "league", "--zone", "1", "--zone-run", "--seconds", "25"},
    };
    int n = 0;
    for (const auto& args : runs) {
        SCOPED_TRACE(args[1]);
        // The counter gives each recording its own file: sim1.replay, sim2.replay, sim3.replay.
        const std::string file = (dir / ("sim" + std::to_string(++n) + ".replay")).string();
        std::vector<std::string> sim{"--seed",   "2",  "--profile", (dir / "p.sqlite").string(),
                                     "--record", file, "sim",       "--json"};
        sim.insert(sim.end(), args.begin(), args.end());
        const test::AppRun recorded = Run(sim);
        ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
        const test::AppRun replayed = Run({"replay", file, "--json"});
        ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
        EXPECT_EQ(replayed.out, recorded.out);
        const test::AppRun check = Run({"replay", file, "--check"});
        EXPECT_EQ(check.exitCode, 0) << check.out;
        EXPECT_EQ(check.out, "battle 1 of 1: the same summary\n");
    }
}

TEST_F(ReplayCommandTest, AnAutoplayRecordsEveryBattleAndEachChecksOut) {
    const std::string file = (dir / "autoplay.replay").string();
    const test::AppRun run = Run({"--seed", "4", "--ads", "instant", "--record", file, "autoplay",
                                  "--battles", "2", "--give-up-after", "8"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const test::AppRun check = Run({"replay", file, "--check"});
    EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
    EXPECT_EQ(check.out, "battle 1 of 2: the same summary\nbattle 2 of 2: the same summary\n");
    // Picks one battle out of a recording of several, counted from 1.
    const test::AppRun second = Run({"replay", file, "--battle", "2"});
    EXPECT_EQ(second.exitCode, 0) << second.err;
    // rfind with position 0 can match only at the very start, so this is a prefix test; the rest
    // of the line is left open.
    EXPECT_EQ(second.out.rfind("deathmatch: died after ", 0), 0u) << second.out;
}

TEST_F(ReplayCommandTest, ADamagedFileOrOneThatIsNoReplayIsRefusedWithWhy) {
    const std::string file = (dir / "r.replay").string();
    ASSERT_EQ(Run({"--seed", "1", "--profile", (dir / "p.sqlite").string(), "--record", file, "sim",
                   "--arena", "Arena_1_1", "--seconds", "5"})
                  .exitCode,
              0);
    std::string bytes = test::ReadFileText(file);
    // Flips the lowest bit of the middle byte. The length stays the same, so the checksum has to
    // notice the change.
    bytes[bytes.size() / 2] ^= 0x01;
    std::ofstream(dir / "damaged.replay", std::ios::binary) << bytes;
    std::ofstream(dir / "text.replay") << "hello";
    // The last three cases use the undamaged recording, so their refusal is about the options: it
    // holds one battle, hence "1 to 1" for --battle 2. none.replay is never created.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"replay", (dir / "damaged.replay").string()}, "is damaged: its checksum does not match"},
        {{"replay", (dir / "text.replay").string()}, "is not an Arena Brawl replay"},
        {{"replay", (dir / "none.replay").string()}, "cannot open the replay"},
        {{"replay", file, "--battle", "2"}, "--battle must be 1 to 1"},
        {{"replay", file, "--window"}, "plays headless only"},
        {{"--record", file, "stats", "--character", "Warrior", "--weapon", "Sword1"},
         "--record is for the windowed game, sim and autoplay, not stats"},
    };
    for (const auto& [args, message] : cases) {
        const test::AppRun run = Run(args);
        EXPECT_NE(run.exitCode, 0) << message;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace ab
