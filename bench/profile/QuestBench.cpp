// The quest bookkeeping the menu and the battle result run: UpdateQuests on a menu start (the
// usual case, nothing due, and the daily replacement) and CheckQuestsCompletion after a
// battle's counters were added (target: at most 50 µs median each), over the SQLite profile on
// disk as the game uses it and over the in-memory store.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "platform/core/Clock.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/SqliteStore.h"
#include "profile/Preferences.h"
#include "profile/QuestManager.h"
#include "profile/RankManager.h"

namespace ab {
namespace {

// A profile store for one benchmark: SQLite in a temporary folder, or memory.
class BenchProfile {
public:
    explicit BenchProfile(bool sqlite) {
        if (sqlite) {
            std::string tmpl =
                (std::filesystem::temp_directory_path() / "ab-bench-XXXXXX").string();
            dir_ = mkdtemp(tmpl.data());
            std::string error;
            store_ = SqliteStore::Open(dir_ / "profile.sqlite", error);
        } else {
            store_ = std::make_shared<MemoryStore>();
        }
        if (store_) Preferences::Bind(store_);
        clock_ = std::make_shared<FakeClock>();
        Clock::SetCurrent(clock_);
        QuestManager::ResetInstance();
        RankManager::ResetInstance();
    }
    ~BenchProfile() {
        QuestManager::ResetInstance();
        RankManager::ResetInstance();
        Preferences::Reset();
        Clock::SetCurrent(nullptr);
        store_.reset();
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }
    bool ok() const { return store_ != nullptr; }
    FakeClock& clock() { return *clock_; }

private:
    std::filesystem::path dir_;
    std::shared_ptr<KeyValueStore> store_;
    std::shared_ptr<FakeClock> clock_;
};

void UpdateNothingDue(benchmark::State& state) {
    BenchProfile profile(state.range(0) != 0);
    if (!profile.ok()) return state.SkipWithError("cannot open the profile");
    QuestManager& quests = QuestManager::Instance();
    quests.UpdateQuests();  // a fresh profile draws its first five
    for (auto _ : state)
        benchmark::DoNotOptimize(quests.UpdateQuests());
}
BENCHMARK(UpdateNothingDue)->ArgName("sqlite")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void UpdateReplaces(benchmark::State& state) {
    BenchProfile profile(state.range(0) != 0);
    if (!profile.ok()) return state.SkipWithError("cannot open the profile");
    QuestManager& quests = QuestManager::Instance();
    for (auto _ : state) {
        profile.clock().Advance(2 * 86400);  // a later day: due every time
        if (!quests.UpdateQuests()) state.SkipWithError("no replacement");
    }
}
BENCHMARK(UpdateReplaces)->ArgName("sqlite")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void CheckAfterBattle(benchmark::State& state) {
    BenchProfile profile(state.range(0) != 0);
    if (!profile.ok()) return state.SkipWithError("cannot open the profile");
    QuestManager& quests = QuestManager::Instance();
    quests.UpdateQuests();
    for (auto _ : state) {
        // What a battle result adds before it checks.
        QuestStats& s = quests.QuestStats();
        s.deathMatchPlayed += 1;
        s.kills += 3;
        s.damage += 250;
        s.coins += 75;
        quests.CheckQuestsCompletion();
    }
}
BENCHMARK(CheckAfterBattle)->ArgName("sqlite")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ab
