// The result screen's payment: every profile write of one battle's end in one write batch (the
// league fail counter, the quest statistics, the coins and the rank experience) on the SQLite
// profile on disk with five quests on offer (target: at most 2 ms median), and the double
// reward's second payment.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "battle_ui/BattleReward.h"
#include "combat/PlayerInfo.h"
#include "league/LeagueManager.h"
#include "platform/storage/SqliteStore.h"
#include "profile/CharactersData.h"
#include "profile/CurrencyManager.h"
#include "profile/Preferences.h"
#include "profile/QuestManager.h"
#include "profile/RankManager.h"
#include "profile/WeaponsData.h"

namespace ab {
namespace {

class SqliteProfile {
public:
    SqliteProfile() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "ab-bench-XXXXXX").string();
        dir_ = mkdtemp(tmpl.data());
        std::string error;
        store_ = SqliteStore::Open(dir_ / "profile.sqlite", error);
        if (!store_) return;
        Preferences::Bind(store_);
        RankManager::ResetInstance();
        CurrencyManager::ResetInstance();
        LeagueManager::ResetInstance();
        LeagueManager::Instance().PrepareForBattle();
        QuestManager::ResetInstance();
        QuestManager::Instance().GenerateNewQuests();  // five quests on offer, as after the menu
    }
    ~SqliteProfile() {
        LeagueManager::ResetInstance();
        QuestManager::ResetInstance();
        RankManager::ResetInstance();
        CurrencyManager::ResetInstance();
        Preferences::Reset();
        store_.reset();
        std::filesystem::remove_all(dir_);
    }
    bool ok() const { return store_ != nullptr; }

private:
    std::filesystem::path dir_;
    std::shared_ptr<SqliteStore> store_;
};

PlayerInfo Battle() {
    PlayerInfo u(1, CharactersData::BuiltIn().data.front(), WeaponsData::BuiltIn().data.front());
    u.Kills = 7;
    u.Coins = 215;
    u.DamageDone = 2400;
    u.Chests = 2;
    u.Level = 5;
    return u;
}

void BM_ResultPayment_Sqlite(benchmark::State& state) {
    SqliteProfile profile;
    if (!profile.ok()) {
        state.SkipWithError("cannot open the profile");
        return;
    }
    const PlayerInfo u = Battle();
    for (auto _ : state) {
        const bool stored =
            BattleReward::PayBattle(u, Mode::League, 95, RankManager::Instance().Rank());
        if (!stored) state.SkipWithError("the payment was not stored");
    }
}
BENCHMARK(BM_ResultPayment_Sqlite)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_DoubleReward_Sqlite(benchmark::State& state) {
    SqliteProfile profile;
    if (!profile.ok()) {
        state.SkipWithError("cannot open the profile");
        return;
    }
    const PlayerInfo u = Battle();
    for (auto _ : state)
        BattleReward::PayAgain(u, RankManager::Instance().Rank());
}
BENCHMARK(BM_DoubleReward_Sqlite)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace ab

BENCHMARK_MAIN();
