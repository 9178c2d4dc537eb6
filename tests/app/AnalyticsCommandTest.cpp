/*
 * Runs the analytics command on a small event log written beside a temporary profile, and compares
 * its output, errors and exit codes. The fixture writes the log before each of its tests, and a
 * test that needs a missing log or a folder removes it first. The last two tests leave the fixture
 * aside and check start-up refusals: a malformed deployment file and an unknown ads mode.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "RunApp.h"
#include "support/TempDir.h"

namespace ab {
namespace {

// The order matters: tests refer to the fourth entry by index and to the last two by their line
// numbers, 5 and 6. Times are seconds since 1970, so 1767225600 prints as 2026-01-01 00:00:00Z and
// the next entry, 100 seconds later, as 00:01:40Z. The fifth entry is valid JSON, but its time is
// the largest 64-bit integer and is refused.
const char* kLines[] = {
    R"({"event":"player_battle_start","unix_time":1767225600,"parameters":[{"key":"game_mode","text":"death_match"},{"key":"battle_count","int32":1}]})",
    R"({"event":"soft_currency","unix_time":1767225700,"parameters":[{"key":"category","text":"reward"},{"key":"value","int32":300}]})",
    R"({"event":"player_battle_finish","unix_time":1767225800,"parameters":[{"key":"time","int64":95}]})",
    R"({"event":"soft_currency","unix_time":1767225900,"parameters":[{"key":"category","text":"buy"},{"key":"value","int32":-800}]})",
    R"({"event":"rank_up","unix_time":9223372036854775807,"parameters":[]})",  // hand-edited
    R"({"event":"rank_up","unix_ti)",                                          // torn by a crash
};

class AnalyticsCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream out(dir / "analytics.jsonl");
        for (const char* line : kLines)
            out << line << "\n";
    }
    // Puts the profile option and the command name ahead of the test's own arguments. The log is
    // found through the profile's folder, so both must lie in the same directory.
    test::AppRun Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--profile", (dir / "profile.sqlite").string(), "analytics"});
        return test::RunApp(args);
    }
    test::TempDir dir;
};

TEST_F(AnalyticsCommandTest, PrintsTheStoredEventsNewestLastAndNamesEachSkippedLine) {
    const auto all = Run({});
    ASSERT_EQ(all.exitCode, 0) << all.err;
    EXPECT_EQ(all.out,
              "2026-01-01 00:00:00Z  player_battle_start  game_mode=\"death_match\"  "
              "battle_count=1\n"
              "2026-01-01 00:01:40Z  soft_currency  category=\"reward\"  value=300\n"
              "2026-01-01 00:03:20Z  player_battle_finish  time=95\n"
              "2026-01-01 00:05:00Z  soft_currency  category=\"buy\"  value=-800\n");
    EXPECT_NE(all.err.find("analytics.jsonl:5: skipped an unreadable line (no \"unix_time\""),
              std::string::npos)
        << all.err;
    EXPECT_NE(all.err.find("analytics.jsonl:6: skipped an unreadable line (not JSON)"),
              std::string::npos)
        << all.err;

    // The result is the fourth stored line, byte for byte, although two unreadable lines follow it
    // in the file.
    const auto coins = Run({"--event", "soft_currency", "--tail", "1", "--json"});
    ASSERT_EQ(coins.exitCode, 0) << coins.err;
    EXPECT_EQ(coins.out, std::string(kLines[3]) + "\n");
    // Zero is a valid count that prints nothing, unlike the values below: a negative one, one just
    // above a million and one too large for 32 bits.
    EXPECT_EQ(Run({"--tail", "0"}).out, "");
    for (const char* bad : {"-1", "1000001", "99999999999"})
        EXPECT_NE(Run({"--tail", bad}).exitCode, 0) << bad;
}

TEST_F(AnalyticsCommandTest, ALogThatIsAFolderIsAnError) {
    // The log from SetUp must go first, because a folder cannot be created where a file exists.
    std::filesystem::remove(dir / "analytics.jsonl");
    std::filesystem::create_directory(dir / "analytics.jsonl");
    const auto r = Run({});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("cannot read the analytics log " + (dir / "analytics.jsonl").string() +
                         ": it is a folder"),
              std::string::npos)
        << r.err;
}

// A missing log is a normal state with exit code 0, whereas a log that cannot be read gives 1.
TEST_F(AnalyticsCommandTest, SaysSoWhenNothingWasRecorded) {
    std::filesystem::remove(dir / "analytics.jsonl");
    const auto r = Run({});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("No analytics events recorded yet"), std::string::npos) << r.out;
}

TEST(DeploymentSettingsAtStartUp, AWrongFormStopsTheProgramNamingTheFileAndTheKey) {
    test::TempDir data;
    std::ifstream shipped(std::string(AB_DATA_DIR) + "/deployment.json");
    std::string text((std::istreambuf_iterator<char>(shipped)), {});
    // The quotes make the search match the whole value. The replacement is also 16 characters
    // long, so its letters are at fault and not its length. If the text were not found, replace
    // would throw and the test would fail.
    const std::string good = "\"0000000000000002\"";
    text.replace(text.find(good), good.size(), "\"00000000000000XY\"");
    std::ofstream(data / "deployment.json") << text;
    // Uses a child process with its own data folder. That folder holds nothing but the edited
    // file, so the refusal has to come from the deployment settings.
    const auto r = test::RunChild(AB_APP_BINARY,
                                  {"--profile", (data / "profile.sqlite").string(), "catalogue"},
                                  {{"AB_DATA_DIR", data.path().string()}});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("deployment.json"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("/ad_service/rewarded_ad_unit_id"), std::string::npos) << r.err;
}

// Tries a word that is not a mode, with a temporary profile and the otherwise ordinary catalogue
// command.
TEST(AdsOption, OnlyTheFourModesAreAccepted) {
    test::TempDir dir;
    EXPECT_NE(
        test::RunApp({"--profile", (dir / "p.sqlite").string(), "--ads", "always", "catalogue"})
            .exitCode,
        0);
}

}  // namespace
}  // namespace ab
