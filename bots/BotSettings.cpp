/*
 * Looks up how far bots scatter by scanning one of two small tables, keyed by account rank or by
 * league, with a fixed minimum past the last row.
 */
#include "bots/BotSettings.h"

#include "league/LeagueManager.h"

namespace ab {
namespace {

// Rows must ascend by `option`: rank 3 skips 2 and stops at 5, giving 8.
int Lookup(const std::array<BotSettings::Dispersion, 3>& table, int minValue, int key) {
    for (const BotSettings::Dispersion& row : table)
        if (row.option > key) return row.value;
    return minValue;
}

}  // namespace

const std::array<BotSettings::Dispersion, 3> BotSettings::Dispersion::RankBaseData{
    {{2, 10}, {5, 8}, {12, 6}}};
const std::array<BotSettings::Dispersion, 3> BotSettings::Dispersion::LeagueBaseData{
    {{1, 7}, {2, 5}, {3, 3}}};

int BotSettings::Dispersion::GetRankBasedValue(int rank) {
    return Lookup(RankBaseData, RankMinValue, rank);
}

int BotSettings::Dispersion::GetLeagueBasedValue() {
    return GetLeagueBasedValue(LeagueManager::Instance().ActiveLeague());
}

int BotSettings::Dispersion::GetLeagueBasedValue(int league) {
    return Lookup(LeagueBaseData, LeagueMinValue, league);
}

}  // namespace ab
