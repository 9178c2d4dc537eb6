// Headless arena runs on Arena_2_1 in death match, the user on autopilot (revived when it dies):
//
//   Frame/16        one 1/60 s frame of the match's own field of 16 fighting combatants
//                   (target: median <= 40 us on one core, no heap allocation)
//   Frame/64, /256  the same arena stressed with larger fields (extra pooled combatants, a
//                   benchmark-only size). per_alive_us, the median divided by the combatants
//                   alive on average, must stay flat: at 256 at most 1.3 x its value at 16;
//                   allocs_per_alive at most 1 per frame; steady_allocs_per_frame counts only
//                   the frames that created no object (steady_share of them)
//   FrameTiled/256  256 combatants on Arena_Tiled: Arena_2_1 four by four, sixteen arenas' room
//                   for sixteen arenas' fields, so the density is the match's own (a fair
//                   scaling figure; the stressed single arena above is sixteen times as dense).
//                   Its per_alive_us against Frame/16's is printed beside the single arena's
//                   (target: <= 1.3)
//   FrameSample     Frame with a fixed count of 600 frames, to compare instruction counts
//                   under callgrind (--toggle-collect='ab::SimWorld::Frame()'); also tiled
//   Run600          a whole run of 600 s of game time (target: <= 10 s), with the peak
//                   resident memory of the process (target: <= 32 MB), the longest time a
//                   living bot with an opponent stood still (it must stay short) and the mean
//                   frame over the whole match and over its last minute (mean_frame_us,
//                   last_minute_frame_us: frames cost more as the bots level up and pick
//                   abilities, which a frame 5 s in does not show), and its median frame and
//                   99.9th percentile (p999_over_median, target: <= 4)
//   Hour            an hour of game time at 16 combatants: fails when the count of live
//                   objects grows (see BM_Hour)
//
// The program exits with status 1 when a benchmark reports an error (the hour's check), so a
// script running it fails too. After Frame/16, Frame/256 and FrameTiled/256 it prints their
// per_alive_us ratios. --threads=N sets the crowd's worker threads (default: the machine's cores,
// at most 4; 1 = serial).
//
// Frame times are measured one by one (the median and the 99th percentile are reported); the
// field first plays 5 s so the frame is a fight, not the opening. Heap allocations are counted
// by a replaced operator new, only inside the measured frames.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "app/SimWorld.h"
#include "arena/ArenaContent.h"
#include "combat/ArenaController.h"
#include "combat/Player.h"
#include "platform/core/WorkerPool.h"

namespace ab {
namespace {

constexpr const char* kScene = "Arena_2_1";
constexpr const char* kTiledScene = "Arena_Tiled";
constexpr int kTiles = 4;           // per side
constexpr float kTilePitch = 40.f;  // units between tile centres: Arena_2_1 is 38 across its walls
constexpr int kWarmUpFrames = 300;

const std::shared_ptr<const ArenaContent>& Content() {
    static const auto content = ArenaContent::Load(AB_DATA_DIR);
    return content;
}

// The content with one more layout, kTiledScene: kScene's floor, walls, obstacles, spawn points,
// rune points, chests and void borders copied kTiles x kTiles times around the origin, its bonus
// island moved beyond them.
const std::shared_ptr<const ArenaContent>& TiledContent() {
    static const std::shared_ptr<const ArenaContent> content = [] {
        auto tiled = std::make_shared<ArenaContent>(*Content());
        const ArenaLayout one = *tiled->Find(kScene);
        ArenaLayout all = one;
        all.name = kTiledScene;
        all.floors.clear();
        all.walls.clear();
        all.obstacles.clear();
        all.spawns.clear();
        all.runePoints.clear();
        all.chests.clear();
        all.voidBorders.clear();
        const float first = -0.5f * kTilePitch * (kTiles - 1);
        for (int i = 0; i < kTiles; ++i)
            for (int j = 0; j < kTiles; ++j) {
                const Vec3 at{first + kTilePitch * i, 0.f, first + kTilePitch * j};
                const Vec2 at2{at.x, at.z};
                for (ArenaLayout::Rect r : one.floors)
                    r.center += at2, all.floors.push_back(r);
                for (ArenaLayout::Box b : one.walls)
                    b.center += at, all.walls.push_back(b);
                for (ArenaLayout::Box b : one.obstacles)
                    b.center += at, all.obstacles.push_back(b);
                for (const Vec3& p : one.spawns)
                    all.spawns.push_back(p + at);
                for (ArenaLayout::RunePoint r : one.runePoints)
                    r.position += at, all.runePoints.push_back(r);
                for (ArenaLayout::Fixture c : one.chests)
                    c.position += at, all.chests.push_back(c);
                for (ArenaLayout::Box b : one.voidBorders)
                    b.center += at, all.voidBorders.push_back(b);
            }
        const Vec3 island{0.f, 0.f, -first + kTilePitch};
        all.bonusIsland.floor.center += Vec2{island.x, island.z};
        all.bonusIsland.arrival += island;
        for (ArenaLayout::Vendor& v : all.bonusIsland.vendors)
            v.position += island;
        all.bonusIsland.portal.position += island;
        tiled->layouts.push_back(std::move(all));
        return tiled;
    }();
    return content;
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}

void Frames(benchmark::State& state, const std::shared_ptr<const ArenaContent>& content,
            const char* scene) {
    const int combatants = static_cast<int>(state.range(0));
    SimWorld world(content, scene, combatants);
    world.Grow(combatants);
    for (int i = 0; i < kWarmUpFrames; ++i)
        world.Frame();
    std::vector<double> micros;
    micros.reserve(1 << 16);
    double alive = 0;
    const Engine& engine = world.arena().engine();
    const std::size_t allocsBefore = test::AllocationCounter::count();
    std::size_t steadyAllocs = 0, steadyFrames = 0;  // in frames that created no object
    for (auto _ : state) {
        const std::size_t frameAllocs = test::AllocationCounter::count();
        const std::uint64_t created = engine.createdObjectCount();
        const auto start = std::chrono::steady_clock::now();
        {
            test::AllocationCounter::Scope counting;
            world.Frame();
        }
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        alive += static_cast<double>(world.AliveCombatants());
        if (engine.createdObjectCount() == created) {
            ++steadyFrames;
            steadyAllocs += test::AllocationCounter::count() - frameAllocs;
        }
    }
    const double frames = static_cast<double>(micros.size());
    const double allocs =
        static_cast<double>(test::AllocationCounter::count() - allocsBefore) / frames;
    std::sort(micros.begin(), micros.end());
    const double median = micros[micros.size() / 2];
    const double meanAlive = alive / frames;
    state.counters["median_us"] = median;
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["alive"] = meanAlive;  // on average
    state.counters["per_alive_us"] = median / meanAlive;
    state.counters["allocs_per_frame"] = allocs;
    state.counters["allocs_per_alive"] = allocs / meanAlive;
    // Frames that spawned or built nothing (no object created): the steady state.
    state.counters["steady_share"] = static_cast<double>(steadyFrames) / frames;
    state.counters["steady_allocs_per_frame"] =
        steadyFrames ? static_cast<double>(steadyAllocs) / static_cast<double>(steadyFrames) : 0;
    state.counters["objects"] = static_cast<double>(world.arena().engine().objectCount());
}

void BM_Frame(benchmark::State& state) {
    Frames(state, Content(), kScene);
}
void BM_FrameTiled(benchmark::State& state) {
    Frames(state, TiledContent(), kTiledScene);
}
BENCHMARK(BM_Frame)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameTiled)->Arg(256)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame)
    ->Name("FrameSample")
    ->Arg(16)
    ->Arg(256)
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameTiled)
    ->Name("FrameSampleTiled")
    ->Arg(256)
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);

// The longest time one living bot stood within kStillDistance of one point while it had an
// opponent (a bot must never stand still for good).
class StillWatch {
public:
    static constexpr float kStillDistance = 0.5f;

    void Observe(const ArenaController& arena, double now) {
        int alive = 0;
        for (const Player* p : arena.Players())
            alive += !p->IsDead;
        for (const Player* p : arena.Players()) {
            if (p->IsUser()) continue;
            Watch& w = watches_[p->gameObject().id()];
            const Vec3 here = p->transform().position();
            if (w.life != p->Info.get() || alive < 2 ||
                Mathf::Distance(here, w.anchor) > kStillDistance) {
                w = {p->Info.get(), here, now};
            } else {
                longest_ = std::max(longest_, now - w.since);
            }
        }
    }
    double longest() const { return longest_; }

private:
    struct Watch {
        const PlayerInfo* life = nullptr;
        Vec3 anchor{0};
        double since = 0;
    };
    std::unordered_map<std::uint64_t, Watch> watches_;  // by object id; never iterated
    double longest_ = 0;
};

void BM_Run600(benchmark::State& state) {
    constexpr int kFrames = 600 * 60;
    constexpr int kLastMinute = 60 * 60;
    for (auto _ : state) {
        SimWorld world(Content(), kScene);
        StillWatch still;
        double frameMicros = 0, lastMinuteMicros = 0;
        std::vector<double> frames;
        frames.reserve(kFrames);
        for (int i = 0; i < kFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            world.Frame();
            const double us =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                    .count();
            state.PauseTiming();
            frameMicros += us;
            frames.push_back(us);
            if (i >= kFrames - kLastMinute) lastMinuteMicros += us;
            still.Observe(*world.arena().arena(), i / 60.0);
            state.ResumeTiming();
        }
        state.counters["placements"] = static_cast<double>(world.arena().placements().size());
        state.counters["longest_still_s"] = still.longest();
        state.counters["mean_frame_us"] = frameMicros / kFrames;
        state.counters["last_minute_frame_us"] = lastMinuteMicros / kLastMinute;
        // The longest frames against the usual one (target: p99.9 <= 4 x the median).
        std::sort(frames.begin(), frames.end());
        const double median = frames[frames.size() / 2];
        const double p999 = frames[frames.size() * 999 / 1000];
        state.counters["median_frame_us"] = median;
        state.counters["p999_frame_us"] = p999;
        state.counters["p999_over_median"] = p999 / median;
    }
    state.counters["peak_rss_mb"] = PeakResidentMegabytes();
}
BENCHMARK(BM_Run600)->Iterations(1)->Unit(benchmark::kSecond);

// An hour of game time must not leave objects behind. The live object count is sampled once
// a minute; it swings with the fight (effects, runes, chests), so the mean of the last quarter
// hour is held against the mean of minutes 5 to 19 (the field, pools and effects grown once):
// one object kept per minute would add about 40.
void BM_Hour(benchmark::State& state) {
    constexpr int kFramesPerMinute = 60 * 60;
    constexpr int kMinutes = 60, kWindow = 15, kEarlyStart = 5;
    constexpr double kAllowedGrowth = 24;  // objects between the two means
    for (auto _ : state) {
        SimWorld world(Content(), kScene);
        const auto& engine = world.arena().engine();
        double early = 0, late = 0, highest = 0;
        for (int minute = 1; minute <= kMinutes; ++minute) {
            for (int i = 0; i < kFramesPerMinute; ++i)
                world.Frame();
            const auto count = static_cast<double>(engine.objectCount());
            highest = std::max(highest, count);
            if (minute >= kEarlyStart && minute < kEarlyStart + kWindow) early += count / kWindow;
            if (minute > kMinutes - kWindow) late += count / kWindow;
        }
        state.counters["objects_early_mean"] = early;
        state.counters["objects_late_mean"] = late;
        state.counters["objects_highest"] = highest;
        if (late > early + kAllowedGrowth)
            state.SkipWithError("the object count grew over an hour of game time");
    }
    state.counters["peak_rss_mb"] = PeakResidentMegabytes();
}
BENCHMARK(BM_Hour)->Iterations(1)->Unit(benchmark::kSecond);

// The console report, remembering whether a run failed and the per-alive cost of each field.
class CheckingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            failed_ = failed_ || r.error_occurred;
            const auto it = r.counters.find("per_alive_us");
            if (it != r.counters.end()) perAlive_[r.benchmark_name()] = it->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    bool failed() const { return failed_; }
    // per_alive_us of `large` over that of Frame/16, or 0 when either did not run.
    double Growth(const char* large) const {
        const auto small = perAlive_.find("BM_Frame/16"), big = perAlive_.find(large);
        if (small == perAlive_.end() || big == perAlive_.end() || small->second <= 0) return 0;
        return big->second / small->second;
    }

private:
    bool failed_ = false;
    std::map<std::string, double> perAlive_;
};

}  // namespace
}  // namespace ab

int main(int argc, char** argv) {
    // --threads=N: the crowd's worker threads (default: the machine's cores, at most 4).
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).starts_with("--threads=")) {
            ab::WorkerPool::SetSharedThreads(std::atoi(argv[i] + 10));
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            break;
        }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    ab::CheckingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (const double growth = reporter.Growth("BM_Frame/256"); growth > 0)
        std::printf("per_alive_us at 256 / at 16, one arena (16 x the density): %.2f\n", growth);
    if (const double growth = reporter.Growth("BM_FrameTiled/256"); growth > 0)
        std::printf(
            "per_alive_us at 256 / at 16, tiled arena (the same density): %.2f "
            "(target <= 1.3)\n",
            growth);
    return reporter.failed() ? 1 : 0;
}
