// Cost of one text lookup: the key, the language, the English fallback and the format.
#include <benchmark/benchmark.h>

#include "platform/core/Paths.h"
#include "services/Language.h"
#include "services/Localization.h"

namespace ab {
namespace {

const Localization& GameTable() {
    static const Localization table = Localization::Load(Paths::Content("localization.json"));
    return table;
}

// A label with one number, in the language of the device (no override, so the locale
// variables are read on every call, as in the game).
void BM_TranslateWithToken(benchmark::State& state) {
    const Localization& table = GameTable();
    int level = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(table.Translate("lvl_n", {++level % 30}));
}
BENCHMARK(BM_TranslateWithToken);

// A language pinned by the player, a plain label.
void BM_TranslatePinnedLanguage(benchmark::State& state) {
    const Localization& table = GameTable();
    Language::SetOverride("RU");
    for (auto _ : state)
        benchmark::DoNotOptimize(table.Translate("double_reward"));
    Language::ClearOverride();
}
BENCHMARK(BM_TranslatePinnedLanguage);

// A quest text with its goal in a language whose table entry exists.
void BM_TranslateQuest(benchmark::State& state) {
    const Localization& table = GameTable();
    Language::SetOverride("JA");
    for (auto _ : state)
        benchmark::DoNotOptimize(table.Translate("q_13", {350}));
    Language::ClearOverride();
}
BENCHMARK(BM_TranslateQuest);

// The kill-streak banner list, parsed on every call.
void BM_TranslateArray(benchmark::State& state) {
    const Localization& table = GameTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(table.TranslateArray("kill_streaks"));
}
BENCHMARK(BM_TranslateArray);

}  // namespace
}  // namespace ab

BENCHMARK_MAIN();
