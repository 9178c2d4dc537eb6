#include <gtest/gtest.h>

#include <memory>

#include "battle_ui/BattleReward.h"
#include "combat/PlayerInfo.h"
#include "league/LeagueManager.h"
#include "platform/storage/SqliteStore.h"
#include "profile/ArmoryManager.h"
#include "profile/CharactersData.h"
#include "profile/CurrencyManager.h"
#include "profile/Preferences.h"
#include "profile/QuestManager.h"
#include "profile/RankManager.h"
#include "profile/WeaponsData.h"
#include "support/KilledChild.h"
#include "support/TempDir.h"

namespace ab {
namespace {

constexpr int kKills = 4;
constexpr int kCoins = 37;
constexpr int kXp = kKills * RankManager::KillXp;  // 60 a battle

// The profile singletons over the SQLite profile in `file`, read afresh; false when it does
// not open.
bool BindProfile(const std::filesystem::path& file) {
    RankManager::ResetInstance();
    CurrencyManager::ResetInstance();
    LeagueManager::ResetInstance();
    QuestManager::ResetInstance();
    std::string error;
    std::shared_ptr<SqliteStore> store = SqliteStore::Open(file, error);
    if (!store) return false;
    Preferences::Bind(store);
    return true;
}

// The experience a profile at `rank` with `progress` has gathered since rank 0.
long long TotalXp(int rank, int progress) {
    long long total = progress;
    for (int r = 0; r < rank; ++r)
        total += RankManager::ThresholdOf(r);
    return total;
}

// A child process ends league battles one after the other, each paid by the result screen's
// payment (fail counter, quest statistics, coins, rank experience), and reports each payment
// that returned; the parent kills it at a different moment every round. Whatever the moment,
// the profile holds whole battles only: every value tells the same number of battles, and no
// payment the child saw stored is missing.
TEST(PaymentKillTest, AKilledPaymentLeavesTheRewardFullyPaidOrNotAtAll) {
    test::TempDir dir;
    const auto file = dir / "profile.sqlite";
    int acked = 0;
    for (int round = 0; round < 10; ++round) {
        const test::KilledRun run = test::RunKilled(
            [&](int fd) {
                if (!BindProfile(file)) _exit(2);
                LeagueManager::Instance().PrepareForBattle();
                PlayerInfo user(1, CharactersData::BuiltIn().data.front(),
                                WeaponsData::BuiltIn().data.front());
                user.Kills = kKills;
                user.Coins = kCoins;
                for (int paid = 1;; ++paid) {
                    if (!BattleReward::PayBattle(user, Mode::League, 30,
                                                 RankManager::Instance().Rank()))
                        _exit(3);
                    if (!test::Ack(fd, paid)) _exit(4);
                }
            },
            2 + round * 3, static_cast<unsigned>(round * 53));
        ASSERT_TRUE(run.killed) << "round " << round << " exit " << run.exitCode;
        acked += static_cast<int>(run.acks.size());

        ASSERT_TRUE(BindProfile(file)) << "the profile must open after the kill";
        Preferences& prefs = Preferences::Instance();
        const QuestStats stats = prefs.GetQuestStats();
        const int battles = stats.battleRoyalePlayed;
        int fails = 0;
        for (int f : prefs.GetCurrentZoneFails())
            fails += f;
        SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(battles) +
                     " battles");
        ASSERT_GE(battles, acked) << "a payment that returned was lost";
        EXPECT_EQ(fails, battles);
        EXPECT_EQ(stats.kills, battles * kKills);
        EXPECT_EQ(stats.coins, battles * kCoins);
        EXPECT_EQ(prefs.GetCoins(), battles * kCoins);
        EXPECT_EQ(TotalXp(prefs.GetRank(), prefs.GetRankProgress()),
                  static_cast<long long>(battles) * kXp);
        if (HasFailure()) break;
        acked = battles;
    }
    Preferences::Reset();
    RankManager::ResetInstance();
    CurrencyManager::ResetInstance();
    LeagueManager::ResetInstance();
    QuestManager::ResetInstance();
    ArmoryManager::ResetInstance();
}

}  // namespace
}  // namespace ab
