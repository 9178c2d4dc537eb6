// The mixer's cost per output block with the game's own clips playing.
#include <benchmark/benchmark.h>

#include <vector>

#include "art/sound/GameClips.h"
#include "platform/audio/AudioMixer.h"

namespace ab {
namespace {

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
