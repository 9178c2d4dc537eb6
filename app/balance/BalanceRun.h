#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace ab {

// `arena-brawl balance run`: many seeded autoplays of the whole game, each a child process of
// this program (`autoplay --json --progress` on a fresh temporary profile), `jobs` at a time,
// then their battles as DIR/battles.csv, what they add up to as DIR/summary.json (RunSummary)
// and DIR/report.html with its charts (RunReport). Seeds run from `firstSeed` on; the same
// seeds and settings give the same bytes in every file but the charts' (whatever the jobs).
struct BalanceRunOptions {
    int seeds = 30;
    int battles = 150;
    std::string mode = "mixed";
    int daysPerBattle = 1;
    int jobs = 8;
    double giveUpAfter = 180;
    std::optional<std::filesystem::path> policy;
    std::filesystem::path out;
    std::uint64_t firstSeed = 1;
    std::string ads = "instant";  // the children's desktop ad service
    bool json = false;            // the summary on stdout, no progress
};

class BalanceRun {
public:
    static constexpr int kMaxJobs = 64;
    static constexpr int kMaxSeeds = 10000;

    // Throws AppError for bad options or files that cannot be written; returns the exit code:
    // 0, or 1 when a seed's autoplay stopped early (its battles up to there are kept and the
    // reason is in the summary and on stderr).
    static int Run(const BalanceRunOptions& options);
};

}  // namespace ab
