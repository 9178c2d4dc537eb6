// The whole game headless, as a player's machine runs it: the real executable plays
//   arena-brawl autoplay --battles 100 --mode deathmatch --ads instant --seed S
// on a fresh profile in a temporary folder (SQLite and the analytics log written for real).
// Targets, over the whole run:
//   speed_x        game time / wall time            >= 100
//   peak_rss_mb    the process's peak resident set   <= 64 (what /usr/bin/time -v reports as
//                  "Maximum resident set size": ru_maxrss of the child)
//   growth_mb      resident set at battle 100 minus the one at battle 10 <= 2 (read from
//                  /proc/PID/status as each battle's line is printed)
// targets_met is 1 when all three hold. The run failing (a broken rule, a stuck screen) is an
// error of the benchmark.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "TempDir.h"

extern char** environ;

namespace ab {
namespace {

constexpr int kBattles = 100;
constexpr int kSteadyFrom = 10;  // the battle the memory growth is measured from
constexpr double kMinSpeed = 100.0;
constexpr double kMaxPeakMegabytes = 64.0;
constexpr double kMaxGrowthMegabytes = 2.0;
constexpr double kKilobytesPerMegabyte = 1024.0;

// The resident set of `pid` now, in kilobytes (0 when it cannot be read).
long ResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// A battle's line starts with its number; the summary with the count of battles and "battles".
bool IsBattleLine(const std::string& line) {
    std::istringstream in(line);
    int number = 0;
    std::string next;
    return static_cast<bool>(in >> number >> next) && next != "battles";
}

// "100 battles (...) in 9927.4 s of game time: ..." -> 9927.4 (0 when absent).
double GameSeconds(const std::string& summary) {
    const std::size_t at = summary.find(") in ");
    return at == std::string::npos ? 0.0 : std::atof(summary.c_str() + at + 5);
}

struct Run {
    int exitCode = -1;
    int battles = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
    long peakKilobytes = 0;
    std::vector<long> residentAtBattle;  // kilobytes, after each battle's line
};

Run Play(int seed) {
    const test::TempDir dir;
    const std::string profile = (dir / "profile.sqlite").string();
    std::vector<std::string> args{AB_APP_BINARY,
                                  "--profile",
                                  profile,
                                  "--ads",
                                  "instant",
                                  "--seed",
                                  std::to_string(seed),
                                  "--log-level",
                                  "warning",
                                  "autoplay",
                                  "--battles",
                                  std::to_string(kBattles),
                                  "--mode",
                                  "deathmatch"};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    Run run;
    if (pipe(out) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const auto start = std::chrono::steady_clock::now();
    const bool spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (!spawned) {
        close(out[0]);
        return run;
    }
    FILE* lines = fdopen(out[0], "r");
    char buffer[1024];
    std::string summary;
    while (std::fgets(buffer, sizeof buffer, lines)) {
        const std::string line = buffer;
        if (IsBattleLine(line))
            run.residentAtBattle.push_back(ResidentKilobytes(child));
        else if (line.find(" battles (") != std::string::npos)
            summary = line;
    }
    std::fclose(lines);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.battles = static_cast<int>(run.residentAtBattle.size());
    run.gameSeconds = GameSeconds(summary);
    run.peakKilobytes = usage.ru_maxrss;  // Linux reports kilobytes
    return run;
}

void BM_Autoplay100DeathMatches(benchmark::State& state) {
    const int seed = static_cast<int>(state.range(0));
    Run run;
    for (auto _ : state) {
        run = Play(seed);
        state.SetIterationTime(run.wallSeconds);
    }
    if (run.exitCode != 0 || run.battles != kBattles || run.gameSeconds <= 0) {
        state.SkipWithError(("autoplay failed: exit code " + std::to_string(run.exitCode) + ", " +
                             std::to_string(run.battles) + " battles")
                                .c_str());
        return;
    }
    const double speed = run.gameSeconds / run.wallSeconds;
    const double peak = static_cast<double>(run.peakKilobytes) / kKilobytesPerMegabyte;
    const double growth = static_cast<double>(run.residentAtBattle[kBattles - 1] -
                                              run.residentAtBattle[kSteadyFrom - 1]) /
                          kKilobytesPerMegabyte;
    state.counters["game_s"] = run.gameSeconds;
    state.counters["wall_s"] = run.wallSeconds;
    state.counters["speed_x"] = speed;
    state.counters["peak_rss_mb"] = peak;
    state.counters["rss_b10_mb"] =
        static_cast<double>(run.residentAtBattle[kSteadyFrom - 1]) / kKilobytesPerMegabyte;
    state.counters["growth_mb"] = growth;
    state.counters["targets_met"] =
        speed >= kMinSpeed && peak <= kMaxPeakMegabytes && growth <= kMaxGrowthMegabytes;
}
BENCHMARK(BM_Autoplay100DeathMatches)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace ab

BENCHMARK_MAIN();
