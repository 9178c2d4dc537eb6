#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

#include "battle_ui/BattleReward.h"
#include "combat/PlayerInfo.h"
#include "league/LeagueManager.h"
#include "platform/storage/SqliteStore.h"
#include "profile/ArmoryManager.h"
#include "profile/CharactersData.h"
#include "profile/CurrencyManager.h"
#include "profile/Preferences.h"
#include "profile/RankManager.h"
#include "profile/WeaponsData.h"
#include "support/TempDir.h"

namespace ab {
namespace {

constexpr int kKills = 4;
constexpr int kCoins = 37;
constexpr int kXp = kKills * RankManager::KillXp;  // 60 a battle

void BindProfile(const std::filesystem::path& file) {
    RankManager::ResetInstance();
    CurrencyManager::ResetInstance();
    LeagueManager::ResetInstance();
    std::string error;
    std::shared_ptr<SqliteStore> store = SqliteStore::Open(file, error);
    if (!store) _exit(2);
    Preferences::Bind(store);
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
        int acks[2];
        ASSERT_EQ(pipe(acks), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(acks[0]);
            BindProfile(file);
            LeagueManager::Instance().PrepareForBattle();
            PlayerInfo user(1, CharactersData::BuiltIn().data.front(),
                            WeaponsData::BuiltIn().data.front());
            user.Kills = kKills;
            user.Coins = kCoins;
            for (int paid = 1;; ++paid) {
                if (!BattleReward::PayBattle(user, Mode::League, 30,
                                             RankManager::Instance().Rank()))
                    _exit(3);
                if (write(acks[1], &paid, sizeof paid) != sizeof paid) _exit(4);
            }
        }
        close(acks[1]);
        int value = 0, seen = 0;
        while (seen < 2 + round * 3 && read(acks[0], &value, sizeof value) == sizeof value)
            ++seen;
        usleep(static_cast<useconds_t>(round * 53));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (read(acks[0], &value, sizeof value) == sizeof value)
            ++seen;
        close(acks[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << " exit " << WEXITSTATUS(status);
        acked += seen;

        BindProfile(file);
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
    ArmoryManager::ResetInstance();
}

}  // namespace
}  // namespace ab
