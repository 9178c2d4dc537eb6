/*
 * Plays many seeded autoplays as child processes and condenses them into one folder of reports.
 * BalanceRun::Run validates the options, builds one command line per seed, lets the pool run them,
 * and parses each child's JSON into a SeedRun. The summary, CSV, charts and page are then made
 * from those runs, in an order that matters because the page is built from files written before
 * it. A child that fails does not stop the others: its reason travels in SeedRun::error and shows
 * up in the exit code.
 */
#include "app/balance/BalanceRun.h"

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/AppContext.h"
#include "app/autoplay/AutoplayPolicy.h"
#include "app/balance/BalanceReport.h"
#include "app/balance/ChildProcessPool.h"
#include "app/balance/ProgressLine.h"
#include "app/balance/RunBattle.h"
#include "app/balance/RunCharts.h"
#include "app/balance/RunSummary.h"
#include "platform/core/JsonNode.h"
#include "platform/core/TextFormat.h"

namespace ab {
namespace {

// Called before the folder is made or a child is started, so a bad option leaves nothing behind.
// Each message names the option it is about.
void Validate(const BalanceRunOptions& o) {
    if (o.seeds < 1 || o.seeds > BalanceRun::kMaxSeeds)
        throw AppError("--seeds must be 1 to " + std::to_string(BalanceRun::kMaxSeeds));
    if (o.battles < 1) throw AppError("--battles must be at least 1");
    if (o.jobs < 1 || o.jobs > BalanceRun::kMaxJobs)
        throw AppError("--jobs must be 1 to " + std::to_string(BalanceRun::kMaxJobs));
    if (o.daysPerBattle < 0) throw AppError("--days-per-battle must be 0 or more");
    if (o.mode != "deathmatch" && o.mode != "league" && o.mode != "mixed")
        throw AppError("--mode must be deathmatch, league or mixed, not \"" + o.mode + "\"");
    if (o.out.empty()) throw AppError("--out: the folder name is empty");
    if (o.policy) {
        try {
            // The loaded policy is thrown away: only the check matters here, as each child gets
            // the file's path and loads it itself.
            AutoplayPolicy::Load(*o.policy);  // a bad file stops here, before any child runs
        } catch (const ContentError& e) {
            throw AppError(std::string("--policy: ") + e.what());
        }
    }
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the test, because buffered text may reach the disk only now. A disk that fills
    // up at this point would otherwise go unnoticed.
    out.close();
    if (!out) throw AppError("cannot write " + file.string());
}

// The options ahead of "autoplay" are the program's global ones, those after it the subcommand's
// own. --json yields the report that Parse reads, and --progress the lines that Run counts.
std::vector<std::string> Command(const BalanceRunOptions& o, std::uint64_t seed) {
    // One thread each: the runs are already spread over --jobs processes, and a child's
    // crowd workers would only contend with the other children (the output is the same).
    std::vector<std::string> c{ChildProcessPool::SelfPath(),
                               "--threads",
                               "1",
                               "--seed",
                               std::to_string(seed),
                               "--ads",
                               o.ads,
                               "--log-level",
                               "error",
                               "autoplay",
                               "--battles",
                               std::to_string(o.battles),
                               "--mode",
                               o.mode,
                               "--days-per-battle",
                               std::to_string(o.daysPerBattle),
                               "--give-up-after",
                               TextFormat::F("{0}", o.giveUpAfter),
                               "--json",
                               "--progress"};
    if (o.policy) {
        c.push_back("--policy");
        // Made absolute so that the path does not depend on the child's working folder.
        c.push_back(std::filesystem::absolute(*o.policy).string());
    }
    return c;
}

// Turns a child's output into a SeedRun without letting a JSON error escape. Battles read before a
// malformed one are kept: if the fifth cannot be read, the first four stay and `error` is set.
SeedRun Parse(int seed, const ChildProcessPool::Result& r) {
    SeedRun run;
    run.seed = seed;
    try {
        const nlohmann::json j = nlohmann::json::parse(r.out);
        for (const nlohmann::json& b : j.at("battles"))
            run.battles.push_back(RunBattle::FromJson(seed, b));
        run.error = j.value("error", std::string());
    } catch (const nlohmann::json::exception&) {
        run.error = "the autoplay ended with exit code " + std::to_string(r.exitCode) +
                    " and no report: " + r.errorTail;
    }
    // The report can be readable and name no error while the process still failed; the exit code
    // then supplies the reason.
    if (run.error.empty() && r.exitCode != 0)
        run.error =
            "the autoplay ended with exit code " + std::to_string(r.exitCode) + ": " + r.errorTail;
    // The tail of a child's error output can end in line breaks, which would split the one-line
    // message printed for the seed.
    while (!run.error.empty() && run.error.back() == '\n')
        run.error.pop_back();
    return run;
}

}  // namespace

int BalanceRun::Run(const BalanceRunOptions& o) {
    Validate(o);
    std::error_code made;
    std::filesystem::create_directories(o.out, made);
    if (made) throw AppError("cannot make the folder " + o.out.string() + ": " + made.message());

    std::vector<std::vector<std::string>> commands;
    // Consecutive seeds: a first seed of 5 with 3 seeds gives 5, 6 and 7.
    for (int i = 0; i < o.seeds; ++i)
        commands.push_back(Command(o, o.firstSeed + static_cast<std::uint64_t>(i)));
    // Widened before multiplying: 10000 seeds of 300000 battles make 3000000000, more than a
    // 32-bit int holds.
    ProgressLine progress("battles", static_cast<long long>(o.seeds) * o.battles, o.json);
    long long done = 0;
    ChildProcessPool pool(o.jobs);
    // Set before pool.Run, which calls it. The child's index is ignored because one count covers
    // all seeds. rfind with position 0 tests only the start of the line, and " done" singles out
    // the lines of finished battles.
    pool.onLine = [&](size_t, const std::string& line) {
        if (line.rfind("autoplay: battle ", 0) == 0 && line.find(" done") != std::string::npos)
            progress.Done(++done);
    };
    const std::vector<ChildProcessPool::Result> results = pool.Run(commands);
    progress.Finish();

    std::vector<SeedRun> runs;
    // Results are matched to seeds by position: results[i] belongs to the command built for
    // firstSeed + i.
    for (size_t i = 0; i < results.size(); ++i)
        runs.push_back(Parse(static_cast<int>(o.firstSeed + i), results[i]));
    RunSummary::Settings settings;
    settings.seeds = o.seeds;
    settings.battles = o.battles;
    settings.daysPerBattle = o.daysPerBattle;
    settings.mode = o.mode;
    // Only the file name goes into the summary, so the folder the policy lies in does not change
    // its bytes.
    settings.policy = o.policy ? o.policy->filename().string() : "default";
    const nlohmann::ordered_json summary = RunSummary::Compute(runs, settings);
    WriteFile(o.out / "battles.csv", BattlesCsv(runs));
    WriteFile(o.out / "summary.json", summary.dump(2) + "\n");
    std::string error;
    // The charts come first because the page embeds them, and summary.json is already on disk
    // because the page reads it back. When drawing fails, || skips the page.
    if (!RunCharts::Draw(o.out, runs, summary, &error) || !BalanceReport::Write(o.out, &error))
        throw AppError(error);

    // Counted after the files are written, so the reports exist even when the exit code is 1. The
    // reasons go to stderr, which keeps stdout pure JSON under --json.
    int stopped = 0;
    for (const SeedRun& run : runs)
        if (!run.error.empty()) {
            ++stopped;
            std::cerr << "arena-brawl: balance run: seed " << run.seed
                      << " stopped early: " << run.error << "\n";
        }
    if (o.json) {
        std::cout << summary.dump(2) << "\n";
    } else {
        std::cout << TextFormat::F("{0} battles of {1} seeds: {2}\n",
                                   summary["run"]["battles_played"].get<int>(), o.seeds,
                                   (o.out / "report.html").string());
    }
    return stopped > 0 ? 1 : 0;
}

}  // namespace ab
