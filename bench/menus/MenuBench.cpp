// The menu's costs, measured as `arena-brawl` runs it (the whole game in a 1280 x 720 window
// without vsync, a fresh in-memory profile):
//   BM_MenuFrame                 one menu frame after warm-up (the 3D backdrop with the rig, the
//                                menu's canvases, the swap): main-thread CPU time per frame as
//                                median and 90th percentile (llvmpipe rasterises on its own
//                                threads), and wall time
//   BM_MenuSceneLoad             replacing the running menu scene by a fresh "MenuScreen" (the
//                                old scene's removal, the build, the wake-up) and its first frame
//   BM_StartupToFirstMenuFrame   what the windowed game does before its first menu frame:
//                                content, the world, audio, the window with its fonts, the menu
//                                scene and its first presented frame, with each phase's time
// Needs a display: without DISPLAY it starts a private Xvfb.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <vector>

#include "app/BattleContent.h"
#include "app/GameAudio.h"
#include "app/GameView.h"
#include "app/GameWorld.h"
#include "app/XvfbDisplay.h"
#include "bench/support/BenchTiming.h"
#include "platform/core/Paths.h"
#include "platform/core/Rng.h"
#include "platform/storage/MemoryStore.h"
#include "profile/Preferences.h"
#include "services/Localization.h"

namespace ab {
namespace {

using bench::Percentile;
using bench::ThreadCpuMs;
using bench::WallMs;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kWarmUpFrames = 120;  // the fade-in over, shaders compiled

// The game as the windowed game builds it, each phase timed (wall milliseconds).
struct MenuGame {
    std::unique_ptr<GameWorld> world;
    std::unique_ptr<GameAudio> audio;
    std::unique_ptr<GameView> view;
    std::string error;
    double contentMs = 0, worldMs = 0, audioMs = 0, viewMs = 0, sceneMs = 0, frameMs = 0;

    MenuGame() {
        Rng::SeedShared(1);
        Preferences::Bind(std::make_shared<MemoryStore>());
        Preferences::Instance().SetFirstLaunch(false);
        double t = WallMs();
        const auto lap = [&t](double& into) {
            const double now = WallMs();
            into = now - t;
            t = now;
        };
        auto content = BattleContent::Load();
        lap(contentMs);
        world = std::make_unique<GameWorld>(content);
        lap(worldMs);
        audio = std::make_unique<GameAudio>(world->engine(), true);
        lap(audioMs);
        WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.vsync = false;
        view = GameView::Open(world->engine(), settings, &error);
        lap(viewMs);
        if (!view) return;
        world->Start();
        lap(sceneMs);
        Frame();
        lap(frameMs);
    }
    ~MenuGame() {
        view.reset();
        audio.reset();
        world.reset();
    }
    void Frame() {
        world->Step();
        view->Present();
    }
};

void BM_MenuFrame(benchmark::State& state) {
    MenuGame g;
    if (!g.view) {
        state.SkipWithError(g.error.c_str());
        return;
    }
    for (int i = 0; i < kWarmUpFrames; ++i)
        g.Frame();
    std::vector<double> cpu, wall;
    for (auto _ : state) {
        const double c0 = ThreadCpuMs(), w0 = WallMs();
        g.Frame();
        cpu.push_back(ThreadCpuMs() - c0);
        wall.push_back(WallMs() - w0);
    }
    state.counters["cpu_median_ms"] = Percentile(cpu, 0.5);
    state.counters["cpu_p90_ms"] = Percentile(cpu, 0.9);
    state.counters["wall_median_ms"] = Percentile(wall, 0.5);
}
BENCHMARK(BM_MenuFrame)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MenuSceneLoad(benchmark::State& state) {
    MenuGame g;
    if (!g.view) {
        state.SkipWithError(g.error.c_str());
        return;
    }
    for (int i = 0; i < kWarmUpFrames; ++i)
        g.Frame();
    std::vector<double> load;
    for (auto _ : state) {
        const double w0 = WallMs();
        g.world->Start();  // replaces the running menu scene at once
        g.Frame();
        const double ms = WallMs() - w0;
        load.push_back(ms);
        state.SetIterationTime(ms / 1e3);
        for (int i = 0; i < 5; ++i)
            g.Frame();
    }
    state.counters["load_median_ms"] = Percentile(load, 0.5);
    state.counters["load_max_ms"] = Percentile(load, 1.0);
}
BENCHMARK(BM_MenuSceneLoad)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartupToFirstMenuFrame(benchmark::State& state) {
    std::vector<double> total;
    for (auto _ : state) {
        Localization::ResetInstance();  // the text table is read again, as at a real start
        const double w0 = WallMs();
        auto g = std::make_unique<MenuGame>();
        const double ms = WallMs() - w0;
        if (!g->view) {
            state.SkipWithError(g->error.c_str());
            return;
        }
        total.push_back(ms);
        state.SetIterationTime(ms / 1e3);
    }
    state.counters["startup_median_ms"] = Percentile(total, 0.5);
}
BENCHMARK(BM_StartupToFirstMenuFrame)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One start-up with its phases, printed: where the time goes.
void BM_StartupPhases(benchmark::State& state) {
    for (auto _ : state) {
        Localization::ResetInstance();
        MenuGame g;
        if (!g.view) {
            state.SkipWithError(g.error.c_str());
            return;
        }
        state.counters["content_ms"] = g.contentMs;
        state.counters["world_ms"] = g.worldMs;
        state.counters["audio_ms"] = g.audioMs;
        state.counters["window_fonts_ms"] = g.viewMs;
        state.counters["menu_scene_ms"] = g.sceneMs;
        state.counters["first_frame_ms"] = g.frameMs;
    }
}
BENCHMARK(BM_StartupPhases)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ab

int main(int argc, char** argv) {
    ab::Paths::SetContentDir(AB_DATA_DIR);
    std::unique_ptr<ab::XvfbDisplay> xvfb;
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
        std::string why;
        xvfb = ab::XvfbDisplay::Start(ab::kWidth, ab::kHeight, &why);
        if (!xvfb) std::cerr << "bench_menus: " << why << "\n";
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
