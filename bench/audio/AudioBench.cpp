// Start-up synthesis of every game sound, and the mixer's cost per output block.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/GameClips.h"

namespace ab {
namespace {

void BM_SynthesizeGameClips(benchmark::State& state) {
    for (auto _ : state) {
        GameClips clips = GameClips::Synthesize();
        benchmark::DoNotOptimize(clips.lobbyMusic);
    }
}
BENCHMARK(BM_SynthesizeGameClips)->Unit(benchmark::kMillisecond)->Iterations(5);

// One 1024-frame block (21 ms of sound at 48 kHz) with N voices of arena sounds and music.
void BM_MixBlock(benchmark::State& state) {
    const GameClips clips = GameClips::Synthesize();
    AudioMixer mixer;
    const int voices = static_cast<int>(state.range(0));
    for (int v = 0; v < voices; ++v)
        mixer.Play(v == 0 ? clips.battleMusic : clips.death.front(),
                   v == 0 ? MixGroup::Music : MixGroup::Sounds, 0.5f, 0.f, /*loop=*/true);
    std::vector<float> out(2 * 1024);
    for (auto _ : state) {
        mixer.Mix(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_MixBlock)->Arg(8)->Arg(32)->Arg(AudioMixer::kMaxVoices)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ab

BENCHMARK_MAIN();
