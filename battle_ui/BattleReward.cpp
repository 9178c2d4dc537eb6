#include "battle_ui/BattleReward.h"

#include <algorithm>

#include "ads_analytics/BattleEvents.h"
#include "combat/PlayerInfo.h"
#include "league/LeagueManager.h"
#include "platform/core/Log.h"
#include "profile/CurrencyManager.h"
#include "profile/ProfileTransaction.h"
#include "profile/QuestManager.h"
#include "profile/QuestStats.h"
#include "profile/RankManager.h"

namespace ab {
namespace {

constexpr int kDominatingKills = 3;

}  // namespace

void BattleReward::AddQuestStats(QuestStats& s, const PlayerInfo& u, Mode mode,
                                 std::int32_t battleSeconds) {
    if (mode == Mode::League)
        s.battleRoyalePlayed += 1;
    else
        s.deathMatchPlayed += 1;
    s.kills += u.Kills;
    s.bleedKills += u.BleedKills;
    s.hasteRuneKills += u.HasteRuneKills;
    s.damageRuneKills += u.DamageRuneKills;
    s.damage += u.DamageDone;
    s.heal += u.Healed;
    s.chests += u.Chests;
    s.coins += u.Coins;
    s.bleedSurvive += u.BleedSurvive;
    s.runes += u.Runes;
    // A shorter battle replaces the stored time: 150 becomes 90 after a 90-second battle and stays
    // 150 after one of 200.
    s.firstKillTime = std::min(s.firstKillTime, battleSeconds);
    s.bestKills = std::max(s.bestKills, u.Kills);
    s.bestCoins = std::max(s.bestCoins, u.Coins);
    s.bestLevel = std::max(s.bestLevel, u.Level);
    // The limit is inclusive: 3 kills count, 2 do not.
    if (u.Kills >= kDominatingKills) s.dominatingCount += 1;
}

void BattleReward::AccumulateReward(const PlayerInfo& u) {
    RankManager::Instance().AccumulateXp(RankManager::CalculateXp(u.Kills));
    CurrencyManager::Instance().AddCoins(u.Coins, "reward", "battle_finish");
}

bool BattleReward::PayBattle(const PlayerInfo& u, Mode mode, std::int32_t battleSeconds,
                             int shownRank) {
    ProfileTransaction payment("battle payment");
    if (!payment.active()) return Finish(false, shownRank);
    if (mode == Mode::League) {
        payment.OnRollBack([] { LeagueManager::Instance().ReadStored(); });
        LeagueManager::Instance().RecordFail();
    }
    QuestManager& quests = QuestManager::Instance();
    AddQuestStats(quests.QuestStats(), u, mode, battleSeconds);
    quests.CheckQuestsCompletion();
    AccumulateReward(u);
    return Finish(payment.Commit(), shownRank);
}

bool BattleReward::PayAgain(const PlayerInfo& u, int shownRank) {
    ProfileTransaction payment("double reward");
    if (!payment.active()) return Finish(false, shownRank);
    AccumulateReward(u);
    return Finish(payment.Commit(), shownRank);
}

bool BattleReward::Finish(bool stored, int shownRank) {
    // A payment that was not stored has been rolled back: the singletons read the store again.
    if (!stored) return false;
    BattleEvents::RankUps(shownRank, RankManager::Instance().Rank());
    return true;
}

}  // namespace ab
