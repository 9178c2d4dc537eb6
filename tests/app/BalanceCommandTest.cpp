/*
 * Runs the balance tool through its steps: battles or item trials write a folder of tables, JSON
 * and a report, and a check then judges such a folder against targets. Each test works in its own
 * temporary directory, with the user's folders redirected there. The check needs a folder that an
 * earlier run has filled, so that test plays a small run first. Bad options and files must be
 * refused before any results appear.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "RunApp.h"
#include "support/FileText.h"
#include "support/TempDir.h"

namespace ab {
namespace {

using Json = nlohmann::json;

// `arena-brawl balance`: short seeded runs of the real binary (a couple of short battles and a
// few seconds of each item), what they write, and a check against targets.
class BalanceCommandTest : public ::testing::Test {
protected:
    // Puts the log level before the command name and the caller's arguments after it, the first of
    // which names the action: run, items or check.
    test::AppRun Balance(std::vector<std::string> args) {
        std::vector<std::string> all{"--log-level", "error", "balance"};
        all.insert(all.end(), args.begin(), args.end());
        return test::RunChild(AB_APP_BINARY, all,
                              {{"XDG_DATA_HOME", (dir / "xdg").string()},
                               {"HOME", (dir / "home").string()},
                               {"TMPDIR", dir.path().string()}});
    }
    // Returns the path as text, ready for a command line. The stream is a temporary that closes at
    // the end of its statement, so the file is complete before a child process reads it.
    std::string Write(const std::string& name, const std::string& text) {
        const std::filesystem::path file = dir / name;
        std::ofstream(file) << text;
        return file.string();
    }
    // Two seeds of two short death matches each.
    test::AppRun SmallRun(const std::string& out, const char* jobs) {
        // Seeds, battles and mode are fixed here, so two calls differ only in the number of jobs
        // and the output folder. That makes their results comparable.
        return Balance({"run", "--seeds", "2", "--battles", "2", "--mode", "deathmatch",
                        "--give-up-after", "10", "--jobs", jobs, "--out", out});
    }

    test::TempDir dir;
};

TEST_F(BalanceCommandTest,
       TheSameSeedsWriteTheSameBytesWhateverTheJobsAndAReportThatNeedsNoNetwork) {
    // Separate folders keep the second run from overwriting the first before the two are compared.
    const test::AppRun one = SmallRun((dir / "one").string(), "1");
    const test::AppRun two = SmallRun((dir / "two").string(), "2");
    ASSERT_EQ(one.exitCode, 0) << one.err;
    ASSERT_EQ(two.exitCode, 0) << two.err;
    // Only the table and the summary are held to equal bytes; the report and its charts are
    // checked for content alone, and in the first folder only.
    for (const char* file : {"battles.csv", "summary.json"})
        EXPECT_EQ(test::ReadFileText(dir / "one" / file), test::ReadFileText(dir / "two" / file))
            << file;

    const std::string csv = test::ReadFileText(dir / "one" / "battles.csv");
    EXPECT_EQ(csv.rfind("seed,battle,mode,", 0), 0u) << csv;
    // Two seeds with two battles each make 4 rows, plus the header. The count of 5 also requires
    // the last row to end with a newline.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 5) << "a header and 2 x 2 battles";
    // Seeds and battles are numbered from 1, so the last battle of the last seed begins with
    // "2,2". The leading newline ties the match to the start of a row.
    EXPECT_NE(csv.find("\n2,2,deathmatch,"), std::string::npos) << csv;

    const Json summary = Json::parse(test::ReadFileText(dir / "one" / "summary.json"));
    EXPECT_EQ(summary["run"]["battles_played"], 4);
    // The list has an entry for each seed.
    EXPECT_EQ(summary["milestones"]["league_unlock"]["per_seed"].size(), 2u);
    EXPECT_GT(summary["coins"]["sources"]["battle_rewards"]["coins"].get<long long>(), 0);

    const std::string html = test::ReadFileText(dir / "one" / "report.html");
    EXPECT_NE(html.find("<h2>Milestones</h2>"), std::string::npos);
    EXPECT_NE(html.find("src=\"data:image/png;base64,"), std::string::npos) << "charts embedded";
    // Searches the whole page, so even a plain link in the text or a namespace address in an
    // inline SVG would fail this.
    EXPECT_EQ(html.find("http"), std::string::npos) << "nothing to fetch";
    for (const char* chart :
         {"rank.png", "balance.png", "milestones.png", "coins.png", "affordability.png"})
        EXPECT_TRUE(std::filesystem::exists(dir / "one" / chart)) << chart;
    // This chart is about League runs, and the small run plays death matches only.
    EXPECT_FALSE(std::filesystem::exists(dir / "one" / "clear_rate.png")) << "no league runs";
}

TEST_F(BalanceCommandTest, ACheckFailsOnATargetTodaysContentMissesAndPassesOneItMeets) {
    const std::string out = (dir / "run").string();
    // Fills the folder that both checks below read; without it they would have nothing to measure.
    ASSERT_EQ(SmallRun(out, "2").exitCode, 0);
    // A new profile holds no coins: no Legend (25,000 and more) can be bought in two battles,
    // while the result screens pay most of what is earned.
    const std::string targets = Write("targets.json", R"({"targets": [
        {"name": "a Legend in two battles", "kind": "milestone",
         "milestone": "first_legend_bought", "within_battles": 2, "share_of_seeds": 0.5},
        {"name": "battles pay a tenth", "kind": "coin_share", "flow": "battle_rewards",
         "at_least": 0.1}]})");
    const test::AppRun check = Balance({"check", out, "--targets", targets});
    // One missed target is enough for exit code 1, even though the other is met. With two seeds, a
    // share of 0.5 would need one of them to have bought a Legend.
    EXPECT_EQ(check.exitCode, 1) << check.out << check.err;
    EXPECT_NE(check.out.find("FAIL  a Legend in two battles"), std::string::npos) << check.out;
    EXPECT_NE(check.out.find("pass  battles pay a tenth"), std::string::npos) << check.out;
    EXPECT_NE(check.out.find("1 of 2 targets met"), std::string::npos) << check.out;

    // The game's own targets load and are checked; without items.json the item target fails
    // and says what makes it.
    const test::AppRun shipped = Balance({"check", out, "--json"});
    ASSERT_EQ(shipped.exitCode, 1) << shipped.err;
    const Json j = Json::parse(shipped.out);
    EXPECT_GE(j["of"].get<int>(), 5);
    // Becomes true when at least one target reports the missing file, so the targets may be
    // reordered or extended without breaking the test.
    bool itemsMissing = false;
    for (const Json& t : j["targets"])
        itemsMissing = itemsMissing || t["measured"] == "no items.json (made by balance items)";
    EXPECT_TRUE(itemsMissing) << shipped.out;
}

TEST_F(BalanceCommandTest, ItemsAreTriedInEveryFieldAndReportedWithTheRun) {
    const std::string out = (dir / "items").string();
    // One level, one rank, one stage and one seed keep this to a single trial of each item in each
    // of the two fields, at three seconds a trial.
    const test::AppRun run =
        Balance({"items", "--levels", "0", "--ranks", "0", "--stages", "1,1,1", "--seeds", "1",
                 "--seconds", "3", "--jobs", "2", "--out", out});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string csv = test::ReadFileText(dir / "items" / "items.csv");
    // 20 characters and 15 weapons, each in a death match and a league stage.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 35 * 2) << csv;
    // Rank 0 on the command line is printed as rank 1. The field's name contains a comma and so is
    // quoted in the table, while "stage 1-1-1" needs no quotes.
    EXPECT_NE(csv.find("\nweapon,Spear5,Legend,30000,given,0,\"death match, rank 1\",1,"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find(",stage 1-1-1,1,"), std::string::npos);
    const Json items = Json::parse(test::ReadFileText(dir / "items" / "items.json"));
    EXPECT_EQ(items["items"].size(), 35u);
    // The list has to be present, but it may be empty.
    EXPECT_TRUE(items["dominated"].is_array());
    const std::string html = test::ReadFileText(dir / "items" / "report.html");
    EXPECT_NE(html.find("<h2>Items</h2>"), std::string::npos);
    // The report shows sections only for the results its folder holds, and here there are item
    // trials but no battles.
    EXPECT_EQ(html.find("<h2>Milestones</h2>"), std::string::npos) << "no run in this folder";
}

TEST_F(BalanceCommandTest, BadOptionsAndFilesAreRefusedWithWhatIsWrong) {
    const std::string out = (dir / "out").string();
    // Well-formed JSON with an unknown milestone name, so the refusal concerns the content and has
    // to give its place.
    const std::string badTargets = Write("bad.json", R"({"targets": [{"name": "x",
        "kind": "milestone", "milestone": "first_mythic_bought", "within_battles": 2,
        "share_of_seeds": 1}]})");
    // The folder exists, so the refusal is about what it lacks and not about a wrong path.
    std::filesystem::create_directories(dir / "empty");
    // In the last row no run has filled the output folder either, yet the expected message names
    // the targets file's entry. A bad target therefore has to be reported ahead of the missing
    // results.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"run", "--seeds", "0", "--out", out}, "--seeds must be 1 to"},
        {{"run", "--mode", "arcade", "--out", out}, "--mode must be deathmatch, league or mixed"},
        {{"run", "--policy", "none.json", "--out", out}, "--policy: none.json"},
        {{"items", "--stages", "4,1,1", "--out", out}, "--stages: \"4,1,1\" is not"},
        {{"items", "--levels", "31", "--out", out}, "--levels: 31 is not a level"},
        {{"check", (dir / "empty").string()}, "holds neither summary.json"},
        {{"check", out, "--targets", badTargets}, "/targets/0/milestone"},
    };
    for (const auto& [args, message] : cases) {
        const test::AppRun run = Balance(args);
        EXPECT_NE(run.exitCode, 0) << message;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
    // Looked at after all the rows, several of which name this same folder as their output.
    EXPECT_FALSE(std::filesystem::exists(dir / "out" / "battles.csv")) << "nothing half-written";
}

}  // namespace
}  // namespace ab
