/*
 * Plays short automatic battles by running the game's binary as a child process, then checks the
 * JSON or text it prints and the files it leaves. The fixture points the home, data and temporary
 * folders into one test directory, so leftovers can be looked for there. Tests that need the
 * League first write a profile of sufficient rank and pass its path to the run. The JSON runs
 * share one bookkeeping check, which follows the coins from battle to battle up to the final
 * profile.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "RunApp.h"
#include "platform/storage/SqliteStore.h"
#include "support/FileText.h"
#include "support/TempDir.h"

namespace ab {
namespace {

using Json = nlohmann::json;

// `arena-brawl autoplay`: short runs of each mode, with each kind of desktop ads (these are the
// continuous-integration autoplay runs, five battles of each mode), the run's output, and its
// refusals of bad options.
class AutoplayCommandTest : public ::testing::Test {
protected:
    // The profile file of this test, made at stored rank 4 (shown 5), where the League opens.
    std::string LeagueProfile() {
        // The store is a local, released on return, before the path reaches the child process.
        // Only the rank is set, so the profile still starts without coins, as the balance check
        // requires.
        const std::filesystem::path file = dir / "profile.sqlite";
        std::string error;
        auto store = SqliteStore::Open(file, error);
        EXPECT_TRUE(store) << error;
        // EXPECT_TRUE does not leave the function, and ASSERT_TRUE cannot be used in one that
        // returns a value, so a failed open has to be skipped here.
        if (store) store->SetInt("rank", 4);
        return file.string();
    }
    // Global options must stand before the command name and the command's own options after it,
    // hence the two lists.
    test::AppRun Autoplay(std::vector<std::string> global, std::vector<std::string> args) {
        std::vector<std::string> all = std::move(global);
        all.insert(all.end(), {"--log-level", "error", "autoplay"});
        all.insert(all.end(), args.begin(), args.end());
        // The player's own data folder and the temporary one are this test's.
        return test::RunChild(AB_APP_BINARY, all,
                              {{"XDG_DATA_HOME", (dir / "xdg").string()},
                               {"HOME", (dir / "home").string()},
                               {"TMPDIR", dir.path().string()}});
    }
    // The exit code is reported with both outputs first. If the output is not JSON, the parse then
    // throws and ends the test.
    static Json Parse(const test::AppRun& run) {
        EXPECT_EQ(run.exitCode, 0) << run.err << run.out;
        return Json::parse(run.out);
    }
    // Every battle's balance follows from the one before, what the result screen paid and what
    // the menu paid and charged in between; the last one is what the profile holds.
    static void ExpectBalancesAddUp(const Json& j) {
        // Starts at 0, so it suits only profiles that begin without coins. With a menu income of
        // 50, nothing spent and 30 paid, the first balance is 80; with no income, 60 spent and 25
        // paid, the next is 45. The profile must then hold 45.
        long long balance = 0;
        for (const Json& b : j["battles"]) {
            balance += b["menu_income"].get<long long>() - b["menu_spent"].get<long long>() +
                       b["coins_paid"].get<long long>();
            EXPECT_EQ(b["balance"].get<long long>(), balance) << "battle " << b["number"];
            // Each kill pays 15 experience, and doubling applies to the whole sum: 4 kills give
            // 60, or 120 when doubled.
            EXPECT_EQ(b["experience_paid"], b["kills"].get<int>() * 15 * (b["doubled"] ? 2 : 1));
        }
        EXPECT_EQ(j["profile"]["coins"].get<long long>(), balance);
    }
    static int Count(const std::string& text, const std::string& what) {
        int n = 0;
        // Moves on by one character after each match, so overlapping matches count too: "aa" is
        // found twice in "aaa".
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }

    test::TempDir dir;
};

TEST_F(AutoplayCommandTest, FiveDeathMatchesOnAFreshTemporaryProfileLeaveThePlayersOwnAlone) {
    // No profile is given, which is what makes the command create a temporary one. The notice
    // about it goes to the error stream, so the standard output remains pure JSON.
    const test::AppRun run = Autoplay({"--seed", "11", "--ads", "instant"},
                                      {"--battles", "5", "--give-up-after", "20", "--json"});
    const Json j = Parse(run);
    EXPECT_NE(run.err.find("fresh temporary profile"), std::string::npos) << run.err;
    ASSERT_EQ(j["battles"].size(), 5u);
    for (const Json& b : j["battles"]) {
        EXPECT_EQ(b["mode"], "deathmatch");
        EXPECT_EQ(b["result"], "died");
        EXPECT_EQ(b["arenas"].size(), 1u);
        EXPECT_TRUE(b["revived"]) << "instant ads revive every time";
        EXPECT_TRUE(b["doubled"]);
    }
    EXPECT_EQ(j["profile"]["death_match_count"], 5);
    ExpectBalancesAddUp(j);
    // The data folder was redirected here, so its absence shows that the run never created a
    // profile in the usual place.
    EXPECT_FALSE(std::filesystem::exists(dir / "xdg")) << "the player's own profile is untouched";
    // The temporary folder was redirected to this directory, so a profile left behind would show
    // up in the listing.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find("arena-brawl-autoplay"), std::string::npos)
            << "the temporary profile is removed at the end";
}

TEST_F(AutoplayCommandTest, FiveLeagueRunsWithAdsOnScreenWriteTheGivenProfileAndItsAnalytics) {
    // League runs need the rank set here; a fresh profile would not have the League open.
    const std::string profile = LeagueProfile();
    const Json j =
        Parse(Autoplay({"--seed", "5", "--ads", "fill", "--profile", profile},
                       {"--battles", "5", "--mode", "league", "--give-up-after", "90", "--json"}));
    ASSERT_EQ(j["battles"].size(), 5u);
    size_t stages = 0;
    for (const Json& b : j["battles"]) {
        EXPECT_EQ(b["mode"], "league");
        EXPECT_TRUE(b["result"] == "won" || b["result"] == "lost") << b["result"];
        // Keeps the largest number of arenas in a run, so one run that gets past its first arena
        // is enough for the check below.
        stages = std::max(stages, b["arenas"].size());
    }
    EXPECT_GT(stages, 1u) << "a run went over the bonus island";
    EXPECT_EQ(j["profile"]["league_count"], 5);
    ExpectBalancesAddUp(j);

    // The event log is written in the folder of the given profile, with one JSON object per line.
    const std::string log = test::ReadFileText(dir / "analytics.jsonl");
    int starts = 0, finishes = 0;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        const Json event = Json::parse(line);
        // Compares the whole first parameter, so the game mode has to be the leading one and has
        // to be the League. Battle events of another mode are not counted.
        const bool league =
            event["parameters"][0] == Json{{"key", "game_mode"}, {"text", "league"}};
        // Adds a truth value as 0 or 1; both the event name and the mode have to match.
        starts += event["event"] == "player_battle_start" && league;
        finishes += event["event"] == "player_battle_finish" && league;
    }
    EXPECT_EQ(starts, 5);
    EXPECT_EQ(finishes, 5);
    EXPECT_GT(Count(log, "\"bonus_perk\""), 0) << "the perk vendor's video";
    EXPECT_GT(Count(log, "\"bonus_heal\""), 0) << "the heal vendor's video";
}

TEST_F(AutoplayCommandTest, MixedBattlesDayByDayWithFlakyAdsCollectTheDailyRewards) {
    const std::string profile = LeagueProfile();
    const Json j = Parse(Autoplay({"--seed", "7", "--ads", "flaky", "--profile", profile},
                                  {"--battles", "5", "--mode", "mixed", "--days-per-battle", "1",
                                   "--give-up-after", "30", "--json"}));
    ASSERT_EQ(j["battles"].size(), 5u);
    // Mixed mode alternates and begins with a death match, so five battles hold three of those and
    // two League runs.
    const char* modes[] = {"deathmatch", "league", "deathmatch", "league", "deathmatch"};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(j["battles"][i]["mode"], modes[i]) << i;
    // Moving on one day per battle gives five battles four later days. The bound is a minimum,
    // which leaves room for a reward on the first day.
    EXPECT_GE(j["profile"]["daily_rewards"].get<int>(), 4) << "a reward every day after the first";
    ExpectBalancesAddUp(j);
}

// Each run gets its own new temporary profile and the same seed. Equal output therefore also means
// that nothing printed depends on the clock or on a temporary file's name.
TEST_F(AutoplayCommandTest, ASeededRunPrintsALinePerBattleAndRepeatsByteForByte) {
    const std::vector<std::string> global{"--seed", "3", "--ads", "none"};
    const std::vector<std::string> args{"--battles", "2", "--give-up-after", "10"};
    const test::AppRun first = Autoplay(global, args);
    const test::AppRun second = Autoplay(global, args);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    EXPECT_EQ(first.out.rfind("battle mode", 0), 0u) << first.out;
    // The spaces around the word pick out the battle lines; the closing summary writes "death
    // matches" as two words and is not counted.
    EXPECT_EQ(Count(first.out, " deathmatch "), 2) << first.out;
    EXPECT_NE(first.out.find("2 battles (2 death matches"), std::string::npos) << first.out;
}

TEST_F(AutoplayCommandTest, BadOptionsAreRefusedWithWhatIsWrong) {
    // Each row has a single bad option. The later ones give a valid battle count, so the refusal
    // can only concern the option under test. The text is matched as a part, so the message may
    // say more around it.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--battles", "0"}, "--battles must be 1 to 100000"},
        {{"--battles", "1", "--mode", "arcade"}, "--mode must be deathmatch, league or mixed"},
        {{"--battles", "1", "--days-per-battle", "-1"}, "--days-per-battle must be 0 or more"},
        {{"--battles", "1", "--give-up-after", "0"}, "--give-up-after must be above 0"},
        {{"--battles", "1", "--policy", "no-such-policy.json"}, "--policy: no-such-policy.json"},
    };
    for (const auto& [args, message] : cases) {
        const test::AppRun run = Autoplay({}, args);
        EXPECT_NE(run.exitCode, 0) << message;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace ab
