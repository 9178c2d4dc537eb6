// How hot the game's sound runs in a busy fight, recorded as a player's sound card hears it: a
// seeded 300 s Death match (the user on autopilot, revived two seconds after each fall so the
// fight goes on, bots coming as the match brings them) with the battle music and every combat
// sound, played in real time through SDL's disk driver (SDL_AUDIODRIVER=disk), which writes the
// device's 32-bit float stereo into SDL_DISKAUDIOFILE (a temporary file unless the caller set
// one, to listen to it). The recording is cut into one-second windows:
//   ceiling_pct   the share of windows in which the master limiter held a sample at its ceiling
//                 (the sound was louder than the bus allows and was squashed); target <= 1
//   peak_dbfs     the loudest sample;  rms_dbfs  the mean loudness of the windows with sound
// targets_met is 1 when ceiling_pct holds. It takes the battle's five minutes of wall time
// (AB_MIX_SECONDS plays a shorter battle while tuning; AB_KEEP_MIX keeps the recording).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/Autopilot.h"
#include "app/BattleContent.h"
#include "app/BattleDressing.h"
#include "app/GameAudio.h"
#include "app/HeadlessArena.h"
#include "combat/ArenaController.h"
#include "combat/Player.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Decibels.h"
#include "platform/core/Rng.h"
#include "platform/core/Time.h"
#include "platform/storage/MemoryStore.h"
#include "profile/Preferences.h"
#include "services/MusicManager.h"

namespace ab {
namespace {

constexpr double kBattleSeconds = 300.0;
constexpr double kFrameSeconds = HeadlessArena::kFrameSeconds;
constexpr double kReviveAfterSeconds = 2.0;
constexpr double kMaxCeilingPercent = 1.0;
// A sample this close to the ceiling was held there by the limiter.
constexpr float kAtCeiling = 0.999f;
constexpr float kSilentRms = 1e-4f;  // windows quieter than this do not count in rms_dbfs

struct Levels {
    int windows = 0;
    int atCeiling = 0;
    float peak = 0.f;
    double meanRmsDb = -120.0;
};

Levels Analyse(const std::vector<float>& interleaved, int rate) {
    Levels l;
    const float ceiling = Decibels::ToGain(AudioMixer::kCeilingDb) * kAtCeiling;
    const size_t window = static_cast<size_t>(rate) * 2;
    double rmsDbSum = 0;
    int loud = 0;
    for (size_t start = 0; start + window <= interleaved.size(); start += window) {
        float peak = 0.f;
        double energy = 0;
        for (size_t i = start; i < start + window; ++i) {
            peak = std::max(peak, std::abs(interleaved[i]));
            energy += static_cast<double>(interleaved[i]) * interleaved[i];
        }
        ++l.windows;
        l.atCeiling += peak >= ceiling;
        l.peak = std::max(l.peak, peak);
        const double rms = std::sqrt(energy / static_cast<double>(window));
        if (rms > kSilentRms) {
            rmsDbSum += 20.0 * std::log10(rms);
            ++loud;
        }
    }
    if (loud > 0) l.meanRmsDb = rmsDbSum / loud;
    return l;
}

// Plays the battle in real time with the disk driver recording into `file`; false when no
// device opened.
bool PlayBattle(const std::string& arena, std::uint64_t seed, int* rate) {
    Rng::SeedShared(seed);
    Preferences::Bind(std::make_shared<MemoryStore>());
    ArenaController::mode = Mode::DeathMatch;
    HeadlessArena world(BattleContent::Load());
    auto audio = std::make_unique<GameAudio>(world.engine(), true);
    if (!audio->system().hasOutput()) return false;
    *rate = audio->system().mixer().sampleRate();
    if (!world.Load(arena)) return false;
    BattleDressing::Apply(world, false);
    audio->ApplySettings();
    if (MusicManager* music = audio->music()) music->PlayBattleMusic();
    Autopilot pilot(world);
    double diedAt = -1;
    auto next = std::chrono::steady_clock::now();
    const char* asked = std::getenv("AB_MIX_SECONDS");
    const double seconds = asked ? std::atof(asked) : kBattleSeconds;
    for (double t = 0; t < seconds; t += kFrameSeconds) {
        if (Player* user = world.user(); user && user->IsDead) {
            if (diedAt < 0) diedAt = Time::timeAsDouble();
            if (Time::timeAsDouble() - diedAt >= kReviveAfterSeconds) {
                world.arena()->Revive();
                world.arena()->ResetCompletionTrigger();
                diedAt = -1;
            }
        }
        pilot.Drive();
        world.Step();
        next += std::chrono::microseconds(static_cast<long>(kFrameSeconds * 1e6));
        std::this_thread::sleep_until(next);
    }
    // Let the queued sound reach the file before the device closes.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    audio.reset();
    return true;
}

void BM_MixLevelsOfABusyDeathMatch(benchmark::State& state) {
    const std::uint64_t seed = static_cast<std::uint64_t>(state.range(0));
    const std::filesystem::path file =
        std::getenv("SDL_DISKAUDIOFILE") ? std::filesystem::path(std::getenv("SDL_DISKAUDIOFILE"))
                                         : std::filesystem::temp_directory_path() /
                                               ("arena-brawl-mix-" + std::to_string(seed) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    int rate = 0;
    bool played = false;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        played = PlayBattle("Arena_1_1", seed, &rate);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (!played) {
        state.SkipWithError("no sound device through SDL's disk driver");
        return;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<float> samples((std::filesystem::file_size(file) / sizeof(float)));
    in.read(reinterpret_cast<char*>(samples.data()),
            static_cast<std::streamsize>(samples.size() * sizeof(float)));
    if (!std::getenv("AB_KEEP_MIX")) std::filesystem::remove(file);
    const Levels l = Analyse(samples, rate);
    const double percent = l.windows ? 100.0 * l.atCeiling / l.windows : 100.0;
    state.counters["windows"] = l.windows;
    state.counters["ceiling_windows"] = l.atCeiling;
    state.counters["ceiling_pct"] = percent;
    state.counters["peak_dbfs"] = Decibels::FromGain(std::max(l.peak, 1e-6f));
    state.counters["rms_dbfs"] = l.meanRmsDb;
    state.counters["targets_met"] = l.windows > 0 && percent <= kMaxCeilingPercent;
}
BENCHMARK(BM_MixLevelsOfABusyDeathMatch)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace ab

BENCHMARK_MAIN();
