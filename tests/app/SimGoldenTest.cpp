// The seeded sim runs of golden/sim_runs.json print the stored bytes: the game's arithmetic,
// including its own elementary functions, is the same in this build as where the outputs were
// stored (the release build; the browser build checks the same list under node through
// scripts/sim_golden.py). A change meant to move seeded outcomes stores the new outputs with
// `scripts/sim_golden.py update`.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "RunApp.h"
#include "support/TempDir.h"

namespace ab {
namespace {

struct GoldenRun {
    std::string name;
    std::vector<std::string> args;
    std::string stdoutBytes;
};

std::vector<GoldenRun> LoadRuns() {
    const auto path = std::filesystem::path(AB_DATA_DIR).parent_path() / "tests" / "app" /
                      "golden" / "sim_runs.json";
    std::ifstream in(path);
    std::vector<GoldenRun> runs;
    if (!in) return runs;  // the test below then fails on an empty table
    const nlohmann::json table = nlohmann::json::parse(in);
    for (const auto& r : table.at("runs"))
        runs.push_back(
            {r.at("name"), r.at("args").get<std::vector<std::string>>(), r.at("stdout")});
    return runs;
}

const std::vector<GoldenRun>& Runs() {
    static const std::vector<GoldenRun> runs = LoadRuns();
    return runs;
}

TEST(SimGolden, TheTableHoldsDeathMatchesLeagueStagesAndZoneRuns) {
    int deathmatch = 0, stage = 0, zoneRun = 0;
    for (const GoldenRun& r : Runs()) {
        const auto has = [&](const char* a) {
            return std::find(r.args.begin(), r.args.end(), a) != r.args.end();
        };
        EXPECT_TRUE(has("--seed") && has("sim")) << r.name;
        EXPECT_FALSE(r.stdoutBytes.empty()) << r.name;
        zoneRun += has("--zone-run");
        stage += has("league") && !has("--zone-run");
        deathmatch += !has("league");
    }
    EXPECT_GE(deathmatch, 4);
    EXPECT_GE(stage, 4);
    EXPECT_GE(zoneRun, 1);
}

class SimGoldenRun : public ::testing::TestWithParam<GoldenRun> {};

TEST_P(SimGoldenRun, PrintsTheStoredBytes) {
    const GoldenRun& r = GetParam();
    test::TempDir dir;
    std::vector<std::string> args{"--profile", (dir / "profile.sqlite").string(), "--log-level",
                                  "error"};
    args.insert(args.end(), r.args.begin(), r.args.end());
    const test::AppRun run = test::RunApp(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, r.stdoutBytes) << r.name;
}

INSTANTIATE_TEST_SUITE_P(Table, SimGoldenRun, ::testing::ValuesIn(Runs()),
                         [](const ::testing::TestParamInfo<GoldenRun>& info) {
                             std::string id;
                             for (const char c : info.param.name)
                                 id += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return id;
                         });

}  // namespace
}  // namespace ab
