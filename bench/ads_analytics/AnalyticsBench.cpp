// Building and recording one analytics event as the game sends it (target: at most 5 µs
// median), into the desktop service that writes the JSON-lines file: the largest event (a
// League result, 19 parameters) and the most frequent one (a coin movement). Recording means
// the event is built, turned into its JSON line and buffered; the file is written on a flush.
// The last benchmark adds the flush the battle events ask for: one line appended to the file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "ads_analytics/AdEvents.h"
#include "ads_analytics/Analytics.h"
#include "ads_analytics/BattleEvents.h"
#include "ads_analytics/ProfileEvents.h"
#include "platform/core/Log.h"
#include "platform/outside/DesktopAnalyticsService.h"

namespace ab {
namespace {

constexpr int kEventsPerFlush = 1000;  // drains the buffer between rounds (not timed)

const BattleEvents::Loadout kLoadout{"Legend_Hammer", 17, "Epic_Viking", 12, 240, 9};
const BattleEvents::Outcome kOutcome{412, 11, 23, 345, 640, 4, 5120, true};
const BattleEvents::Stage kStage{2, 4, 3};

std::filesystem::path TempFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "ab-bench-XXXXXX").string();
    return mkdtemp(tmpl.data());
}

// The desktop service with the flushes the catalogue asks for counted but not done, so a
// benchmark sees building and recording only.
class RecordOnly final : public AnalyticsService {
public:
    explicit RecordOnly(const std::filesystem::path& file) : desktop(file) {}
    void Report(const AnalyticsEvent& event) override { desktop.Report(event); }
    void Flush() override { ++flushesAsked; }
    DesktopAnalyticsService desktop;
    int flushesAsked = 0;
};

template <typename Send>
void Recorded(benchmark::State& state, Send send) {
    const auto dir = TempFolder();
    auto service = std::make_shared<RecordOnly>(dir / "analytics.jsonl");
    Analytics::Bind(service);
    int sinceFlush = 0;
    for (auto _ : state) {
        send();
        if (++sinceFlush == kEventsPerFlush) {
            state.PauseTiming();
            service->desktop.Flush();
            sinceFlush = 0;
            state.ResumeTiming();
        }
    }
    Analytics::Reset();
    std::filesystem::remove_all(dir);
}

void BM_LeagueResult_Recorded(benchmark::State& state) {
    Recorded(state, [] { BattleEvents::FinishOnResult(kLoadout, kOutcome, kStage, true); });
}
BENCHMARK(BM_LeagueResult_Recorded)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_SoftCurrency_Recorded(benchmark::State& state) {
    Recorded(state, [] { ProfileEvents::SoftCurrency("reward", "battle_finish", 640, 9); });
}
BENCHMARK(BM_SoftCurrency_Recorded)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_AdWatched_Recorded(benchmark::State& state) {
    Recorded(state, [] {
        AdEvents::Watched(AdEvents::AdType::Rewarded, "double_reward", false, true, 9);
    });
}
BENCHMARK(BM_AdWatched_Recorded)->Repetitions(9)->ReportAggregatesOnly(true);

// With the flush: the line reaches the file before the call returns.
void BM_LeagueResult_Flushed(benchmark::State& state) {
    const auto dir = TempFolder();
    Analytics::Bind(std::make_shared<DesktopAnalyticsService>(dir / "analytics.jsonl"));
    for (auto _ : state)
        BattleEvents::FinishOnResult(kLoadout, kOutcome, kStage, true);
    Analytics::Reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LeagueResult_Flushed)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace ab

BENCHMARK_MAIN();
