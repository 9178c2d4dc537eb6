// The game's elementary functions beside the platform library's, one call per iteration over a
// table of arguments in the ranges the game uses (angles of a few turns, gains, growth curves).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/core/Mathf.h"
#include "platform/core/Rng.h"

namespace ab {
namespace {

// Refills one static table and returns a reference to it, so the next call overwrites what an
// earlier caller still refers to.
const std::vector<float>& Arguments(float lo, float hi) {
    static std::vector<float> args;
    args.clear();
    // The fixed seed gives both halves of a Game/Std pair identical arguments, as they pass the
    // same range.
    Rng rng(5);
    for (int i = 0; i < 4096; ++i)
        args.push_back(rng.Range(lo, hi));
    return args;
}

template <typename F>
void Run(benchmark::State& state, float lo, float hi, F f) {
    const std::vector<float> args = Arguments(lo, hi);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f(args[i]));
        // The mask wraps only because the table length is a power of two: 4095 + 1 = 4096, and
        // 4096 & 4095 = 0. Change both together.
        i = (i + 1) & 4095;
    }
}

void BM_Sin_Game(benchmark::State& s) {
    Run(s, -20, 20, [](float x) { return Mathf::Sin(x); });
}
void BM_Sin_Std(benchmark::State& s) {
    Run(s, -20, 20, [](float x) { return std::sin(x); });
}
void BM_Atan2_Game(benchmark::State& s) {
    // The second argument falls as x rises, so signs vary: x = -20 gives (-20, 21.5), x = 1 gives
    // (1, 0.5), x = 20 gives (20, -18.5).
    Run(s, -20, 20, [](float x) { return Mathf::Atan2(x, 1.5f - x); });
}
void BM_Atan2_Std(benchmark::State& s) {
    Run(s, -20, 20, [](float x) { return std::atan2(x, 1.5f - x); });
}
void BM_Acos_Game(benchmark::State& s) {
    // Arc cosine is defined only on [-1, 1]; a wider range would time NaN results.
    Run(s, -1, 1, [](float x) { return Mathf::Acos(x); });
}
void BM_Acos_Std(benchmark::State& s) {
    Run(s, -1, 1, [](float x) { return std::acos(x); });
}
void BM_Exp_Game(benchmark::State& s) {
    Run(s, -20, 20, [](float x) { return Mathf::Exp(x); });
}
void BM_Exp_Std(benchmark::State& s) {
    Run(s, -20, 20, [](float x) { return std::exp(x); });
}
void BM_Pow_Game(benchmark::State& s) {
    Run(s, 0, 30, [](float x) { return Mathf::Pow(1.1f, x); });
}
void BM_Pow_Std(benchmark::State& s) {
    Run(s, 0, 30, [](float x) { return std::pow(1.1f, x); });
}

BENCHMARK(BM_Sin_Game);
BENCHMARK(BM_Sin_Std);
BENCHMARK(BM_Atan2_Game);
BENCHMARK(BM_Atan2_Std);
BENCHMARK(BM_Acos_Game);
BENCHMARK(BM_Acos_Std);
BENCHMARK(BM_Exp_Game);
BENCHMARK(BM_Exp_Std);
BENCHMARK(BM_Pow_Game);
BENCHMARK(BM_Pow_Std);

}  // namespace
}  // namespace ab

BENCHMARK_MAIN();
