// Start-up synthesis of every game sound.
#include <benchmark/benchmark.h>

#include "art/sound/GameClips.h"

namespace ab {
namespace {

void BM_SynthesizeGameClips(benchmark::State& state) {
    for (auto _ : state) {
        GameClips clips = GameClips::Synthesize();
        benchmark::DoNotOptimize(clips.lobbyMusic);
    }
}
BENCHMARK(BM_SynthesizeGameClips)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace ab

BENCHMARK_MAIN();
