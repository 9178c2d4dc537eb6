// One durable profile write (its own WAL transaction) on this machine's disk.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "platform/storage/SqliteStore.h"

namespace ab {
namespace {

// Times single SetInt calls on a store opened in a new temporary directory, with opening and
// cleanup outside the timed loop.
void BM_StoreWrite(benchmark::State& state) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "ab-bench-XXXXXX").string();
    const std::filesystem::path dir = mkdtemp(tmpl.data());
    std::string error;
    auto store = SqliteStore::Open(dir / "profile.sqlite", error);
    if (!store) {
        state.SkipWithError(error.c_str());
        return;
    }
    int i = 0;
    for (auto _ : state) {
        // The value grows each time, so no write repeats the stored one.
        store->SetInt("soft_currency", ++i);
    }
    // Destroys the store before its directory is deleted beneath it.
    store.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreWrite)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace ab

BENCHMARK_MAIN();
