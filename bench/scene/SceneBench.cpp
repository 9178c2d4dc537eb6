// Cost of the frame loop's hook calls and of resuming waiting routines.
#include <benchmark/benchmark.h>

#include "platform/core/Time.h"
#include "platform/scene/Engine.h"

namespace ab {
namespace {

struct Busy : Component {
    int counter = 0;
    void FixedUpdate() override { ++counter; }
    void Update() override { ++counter; }
    void LateUpdate() override { ++counter; }
};

// 1,000 objects of 3 components; a 0.02 s frame runs one FixedUpdate, Update and LateUpdate
// per component: 9,000 hook calls per frame.
void BM_FrameHooks(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 1000; ++i) {
        GameObject* o = engine.CreateObject("o");
        for (int k = 0; k < 3; ++k)
            o->AddComponent<Busy>();
    }
    engine.Step(0.02);
    for (auto _ : state)
        engine.Step(0.02);
    const double hooks = 1000.0 * 3 * 3;
    // Seconds per hook call, printed by the library as ns/us.
    state.counters["per_hook"] =
        benchmark::Counter(hooks * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameHooks)->Unit(benchmark::kMicrosecond);

struct Waiting : Component {
    int resumed = 0;
    Routine Loop() {
        for (;;) {
            co_await NextFrame();
            ++resumed;
        }
    }
};

// 1,000 routines each resumed once per frame; the frame has no other work.
void BM_ResumeRoutines(benchmark::State& state) {
    Engine engine;
    GameObject* o = engine.CreateObject("o");
    for (int i = 0; i < 1000; ++i) {
        auto* w = o->AddComponent<Waiting>();
        w->StartRoutine(w->Loop());
    }
    engine.Step(0.01);
    for (auto _ : state) {
        Time::BeginFrame(0.01);
        engine.routines().ResumeReady();
    }
    state.counters["per_routine"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1000.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResumeRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ab

BENCHMARK_MAIN();
