// Reading both catalogues on a fresh profile: the version merge, its two JSON writes and the
// parse (target: at most 5 ms), over the in-memory store and over the SQLite profile on disk;
// and the later reads of a process whose stored version already matches.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "platform/storage/MemoryStore.h"
#include "platform/storage/SqliteStore.h"
#include "profile/Preferences.h"

namespace ab {
namespace {

void ReadBoth(benchmark::State& state) {
    Preferences& prefs = Preferences::Instance();
    const WeaponsData weapons = prefs.GetWeaponsData();
    const CharactersData characters = prefs.GetCharactersData();
    if (weapons.data.size() != 15 || characters.data.size() != 20)
        state.SkipWithError("unexpected catalogue size");
    benchmark::DoNotOptimize(weapons);
    benchmark::DoNotOptimize(characters);
}

void BM_FreshProfileCatalogues_Memory(benchmark::State& state) {
    for (auto _ : state) {
        Preferences::Bind(std::make_shared<MemoryStore>());
        ReadBoth(state);
    }
    Preferences::Reset();
}
BENCHMARK(BM_FreshProfileCatalogues_Memory)->Unit(benchmark::kMicrosecond);

void BM_FreshProfileCatalogues_Sqlite(benchmark::State& state) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "ab-bench-XXXXXX").string();
    const std::filesystem::path dir = mkdtemp(tmpl.data());
    std::string error;
    std::shared_ptr<SqliteStore> store = SqliteStore::Open(dir / "profile.sqlite", error);
    if (!store) {
        state.SkipWithError(error.c_str());
        return;
    }
    Preferences::Bind(store);
    for (auto _ : state) {
        state.PauseTiming();
        store->DeleteAll();  // a fresh profile for every round
        state.ResumeTiming();
        ReadBoth(state);
    }
    Preferences::Reset();
    store.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FreshProfileCatalogues_Sqlite)->Unit(benchmark::kMicrosecond);

void BM_StoredCatalogues_Memory(benchmark::State& state) {
    Preferences::Bind(std::make_shared<MemoryStore>());
    ReadBoth(state);  // merged once; every later read only parses
    for (auto _ : state)
        ReadBoth(state);
    Preferences::Reset();
}
BENCHMARK(BM_StoredCatalogues_Memory)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ab

BENCHMARK_MAIN();
