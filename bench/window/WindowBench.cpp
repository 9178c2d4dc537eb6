// The windowed game's costs, measured as `arena-brawl` runs (see WindowFixture):
//   BM_BattleFrame          one frame of a 16-combatant death match with the HUD, after warm-up:
//                           main-thread CPU time (simulation, scene walk, GL submission, UI,
//                           the swap's own work; llvmpipe rasterises on its worker threads) and
//                           wall time per frame as medians and 90th percentiles, the CPU time
//                           of all threads (rasteriser included), draw calls (scene and UI),
//                           the render scale the frames settled at (--render-scale=S fixes it)
//   BM_StartupToFirstFrame  content, window, fonts, audio and the arena scene up to the first
//                           presented arena frame
//   BM_PeakMemory           peak resident memory of a run in English (the default font set
//                           alone) and in Japanese (with the CJK set), as the game loads them
//                           (target: <= 160 MB); run each alone (--benchmark_filter=PeakMemory/1)
//                           for a clean peak
// Needs a display: without DISPLAY it starts a private Xvfb (1280 x 720, mesa llvmpipe).
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

#include "app/XvfbDisplay.h"
#include "bench/support/BenchTiming.h"
#include "bench/window/WindowFixture.h"
#include "combat/ArenaController.h"
#include "platform/core/Paths.h"
#include "platform/render/Renderer.h"
#include "services/Language.h"
#include "services/Localization.h"

namespace ab {
namespace {

using bench::Percentile;
using bench::ProcessCpuMs;
using bench::ThreadCpuMs;
using bench::WallMs;

constexpr int kWarmUpFrames = 300;  // 5 s of game: shaders compiled, the fight under way
const char* const kArenas[] = {"Arena_1_1", "Arena_3_2", "Arena_5_3"};
const char* const kLanguages[] = {"EN", "JA"};

double PeakRssMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_BattleFrame(benchmark::State& state) {
    WindowFixture f(kArenas[state.range(0)]);
    if (!f.ok()) {
        state.SkipWithError(f.error().c_str());
        return;
    }
    for (int i = 0; i < kWarmUpFrames; ++i)
        f.Frame();
    std::vector<double> cpu, stepCpu, wall, allThreads;
    int sceneCalls = 0, uiCalls = 0, totalCalls = 0, fewestFighting = 1 << 20;
    for (auto _ : state) {
        const double c0 = ThreadCpuMs(), w0 = WallMs(), p0 = ProcessCpuMs();
        f.Step();
        const double c1 = ThreadCpuMs();
        f.Present();
        cpu.push_back(ThreadCpuMs() - c0);
        stepCpu.push_back(c1 - c0);
        wall.push_back(WallMs() - w0);
        allThreads.push_back(ProcessCpuMs() - p0);
        sceneCalls = std::max(sceneCalls, f.SceneDrawCalls());
        uiCalls = std::max(uiCalls, f.UiDrawCalls());
        totalCalls = std::max(totalCalls, f.SceneDrawCalls() + f.UiDrawCalls());
        fewestFighting =
            std::min(fewestFighting, static_cast<int>(f.world().arena()->Players().size()));
    }
    state.counters["cpu_median_ms"] = Percentile(cpu, 0.5);
    state.counters["cpu_p90_ms"] = Percentile(cpu, 0.9);
    state.counters["step_cpu_median_ms"] = Percentile(stepCpu, 0.5);
    state.counters["all_threads_cpu_median_ms"] = Percentile(allThreads, 0.5);
    state.counters["wall_median_ms"] = Percentile(wall, 0.5);
    // Where the scene drew at the end (the game's dynamic render scale by default).
    const RenderStats& drawn = f.view().renderer().stats();
    state.counters["render_scale"] = drawn.renderScale;
    state.counters["scene_width"] = drawn.sceneWidth;
    state.counters["wall_p90_ms"] = Percentile(wall, 0.9);
    state.counters["draw_calls_max"] = totalCalls;
    state.counters["scene_calls_max"] = sceneCalls;
    state.counters["ui_calls_max"] = uiCalls;
    state.counters["fighting_min"] = fewestFighting;
    state.counters["peak_rss_mb"] = PeakRssMb();
}
BENCHMARK(BM_BattleFrame)
    ->DenseRange(0, 2)
    ->ArgName("arena")
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_StartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Localization::ResetInstance();  // the text table is read again, as at a real start
        const auto start = std::chrono::steady_clock::now();
        WindowFixture f(kArenas[0]);
        const auto first = std::chrono::steady_clock::now();
        if (!f.ok()) {
            state.SkipWithError(f.error().c_str());
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(first - start).count());
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PeakMemory(benchmark::State& state) {
    Language::SetOverride(kLanguages[state.range(0)]);
    Localization::ResetInstance();
    for (auto _ : state) {
        WindowFixture f(kArenas[0]);
        if (!f.ok()) {
            state.SkipWithError(f.error().c_str());
            break;
        }
        for (int i = 0; i < kWarmUpFrames; ++i)
            f.Frame();
        state.counters["font_sets_loaded"] = f.FontSetsLoaded();
    }
    state.counters["peak_rss_mb"] = PeakRssMb();
    Language::ClearOverride();
    Localization::ResetInstance();
}
BENCHMARK(BM_PeakMemory)
    ->DenseRange(0, 1)
    ->ArgName("cjk")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ab

int main(int argc, char** argv) {
    ab::Paths::SetContentDir(AB_DATA_DIR);
    std::unique_ptr<ab::XvfbDisplay> xvfb;
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
        std::string why;
        xvfb = ab::XvfbDisplay::Start(ab::WindowFixture::kWidth, ab::WindowFixture::kHeight, &why);
        if (!xvfb) std::cerr << "bench_window: " << why << "\n";
    }
    // --render-scale=S fixes the scene's scale (default: the game's dynamic one).
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).starts_with("--render-scale=")) {
            ab::RenderScale::SetAsked(std::strtof(argv[i] + 15, nullptr));
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            break;
        }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
