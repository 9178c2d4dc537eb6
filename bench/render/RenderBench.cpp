#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "art/arena/ArenaThemes.h"
#include "art/arena/RenderShowcase.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneCollector.h"
#include "platform/render/Window.h"
#include "platform/scene/Engine.h"

// Frame cost of a full arena: floor, walls, 30 obstacles, chests, pedestals with runes, the
// bonus island's vendors and portal, 16 combatants with weapons, ground rings and effects, at
// 1280 x 720. Needs a display: run under Xvfb (DISPLAY=:99) or with SDL_VIDEODRIVER=offscreen.
// The windowed benchmarks report draw calls, instances and triangles as counters.

namespace ab {
namespace {

constexpr int kCombatants = 16;
constexpr int kWarmUpFrames = 60;  // shaders compile and caches fill in the first frames

struct Fixture {
    std::unique_ptr<Window> window;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Renderer> renderer;
    std::string error;

    explicit Fixture(int zone, int samples) {
        WindowSettings s;
        s.vsync = false;
        s.multisamples = samples;
        window = Window::Open(s, &error);
        if (!window) return;
        engine = std::make_unique<Engine>();
        renderer = Renderer::Create(*engine, *window, &error);
        if (!renderer) return;
        engine->AddSystem(renderer.get());
        RenderShowcase::BuildArena(*engine, ArenaThemes::ForZone(zone), kCombatants);
        for (int i = 0; i < kWarmUpFrames; ++i)
            Frame();
    }
    ~Fixture() {
        if (engine && renderer) engine->RemoveSystem(renderer.get());
        renderer.reset();
        engine.reset();
    }
    bool ok() const { return renderer != nullptr; }
    // One frame as the game runs it: the engine steps (and draws), then the buffers swap.
    void Frame() {
        engine->Step(1.0 / 60.0);
        window->SwapBuffers();
    }
};

void Report(benchmark::State& state, const RenderStats& s) {
    state.counters["drawCalls"] = s.drawCalls;
    state.counters["instances"] = s.instances;
    state.counters["triangles"] = s.triangles;
    state.counters["collectMs"] = s.collectMilliseconds;
    state.counters["submitMs"] = s.submitMilliseconds;
}

// Whole frames: simulation step, scene walk, GL submission and the swap (which waits for the
// software rasteriser to finish the frame).
void BM_FullArenaFrame(benchmark::State& state) {
    Fixture f(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!f.ok()) {
        state.SkipWithError(f.error.c_str());
        return;
    }
    for (auto _ : state)
        f.Frame();
    Report(state, f.renderer->stats());
}
BENCHMARK(BM_FullArenaFrame)
    ->ArgsProduct({{0, 4}, {0, 4}})
    ->ArgNames({"zone", "msaa"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The headless half alone: walking the scene, culling and batching.
void BM_CollectFullArena(benchmark::State& state) {
    Engine engine;
    const auto scene = RenderShowcase::BuildArena(engine, ArenaThemes::ForZone(0), kCombatants);
    engine.RunFrames(10);
    DrawList list;
    RenderStats stats;
    for (auto _ : state) {
        stats = RenderStats{};
        SceneCollector::Collect(engine, *scene.camera, list, stats);
        benchmark::DoNotOptimize(list.instances().data());
    }
    state.counters["batches"] = stats.batches;
    state.counters["instances"] = stats.instances;
}
BENCHMARK(BM_CollectFullArena)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ab

BENCHMARK_MAIN();
