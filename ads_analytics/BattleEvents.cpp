/*
 * Turns battle data into analytics events and hands them to Analytics. Each sender creates a fresh
 * event, appends its parameters in sending order, partly through the shared helpers, and passes it
 * on; nothing is kept between calls. The two finish senders share one head and differ in their
 * tails. Where a sender takes an optional Stage, its presence alone decides between League and
 * Death match. The rank events are reported without a flush, the others with one.
 */
#include "ads_analytics/BattleEvents.h"

#include "ads_analytics/Analytics.h"
#include "ads_analytics/EventKeys.h"

namespace ab {
namespace {

using namespace event_keys;

constexpr std::string_view kBattleStart = "player_battle_start";
constexpr std::string_view kBattleFinish = "player_battle_finish";
constexpr std::string_view kSkillUpgrade = "skill_upgrade";
constexpr std::string_view kRankUp = "rank_up";

// Start, finish and skill events all take their mode text from here, so the same mode cannot be
// spelled two ways.
std::string_view ModeName(bool league) {
    return league ? "league" : "death_match";
}

// Appends at the event's current end, so the place of the call fixes the place of the three keys:
// before the loadout in StartFromLeagueMap, after it in Restart.
void AddStage(AnalyticsEvent& e, const BattleEvents::Stage& s) {
    e.Add("league", s.league).Add("zone", s.zone).Add("arena", s.arena);
}

// "weapon" … "account_level", the run every battle start shares.
void AddLoadout(AnalyticsEvent& e, const BattleEvents::Loadout& l) {
    // FinishHead cannot reuse this run: it sends "exp" to "damage" between "skin_level" and
    // "battle_count", and leaves the account level to its callers.
    e.Add("weapon", l.weapon)
        .Add("weapon_level", l.weaponLevel)
        .Add("skin", l.skin)
        .Add("skin_level", l.skinLevel)
        .Add("battle_count", l.battleCount)
        .Add(kAccountLevel, l.accountLevel);
}

// "game_mode" … "continue", the run both finish events share.
AnalyticsEvent FinishHead(const BattleEvents::Loadout& l, const BattleEvents::Outcome& o,
                          bool league) {
    AnalyticsEvent e{std::string(kBattleFinish)};
    // Stops short of the account level and the result because the two callers send those in a
    // different order.
    e.Add(kGameMode, ModeName(league))
        .Add("time", o.timeSeconds)
        .Add("ingame_level", o.ingameLevel)
        .Add("kills", o.kills)
        .Add("weapon", l.weapon)
        .Add("weapon_level", l.weaponLevel)
        .Add("skin", l.skin)
        .Add("skin_level", l.skinLevel)
        .Add("exp", o.exp)
        .Add("reward_soft", o.rewardSoft)
        .Add("shattered_chest", o.shatteredChest)
        .Add("damage", o.damage)
        .Add("battle_count", l.battleCount)
        .Add("continue", o.revived ? 1 : 0);
    return e;
}

}  // namespace

void BattleEvents::StartFromMenu(const Loadout& loadout) {
    AnalyticsEvent e{std::string(kBattleStart)};
    e.Add(kGameMode, ModeName(false));
    AddLoadout(e, loadout);
    Analytics::ReportAndFlush(e);
}

void BattleEvents::StartFromLeagueMap(const Loadout& loadout, const Stage& stage) {
    AnalyticsEvent e{std::string(kBattleStart)};
    e.Add(kGameMode, ModeName(true));
    AddStage(e, stage);
    AddLoadout(e, loadout);
    Analytics::ReportAndFlush(e);
}

void BattleEvents::Restart(const Loadout& loadout, const std::optional<Stage>& league) {
    AnalyticsEvent e{std::string(kBattleStart)};
    // Having a Stage is what makes the battle a League one; a Stage left at its default values
    // still counts.
    e.Add(kGameMode, ModeName(league.has_value()));
    AddLoadout(e, loadout);
    if (league) AddStage(e, *league);
    Analytics::ReportAndFlush(e);
}

void BattleEvents::FinishOnResult(const Loadout& loadout, const Outcome& outcome,
                                  const std::optional<Stage>& league, bool won) {
    AnalyticsEvent e = FinishHead(loadout, outcome, league.has_value());
    e.Add(kAccountLevel, loadout.accountLevel);
    if (league) AddStage(e, *league);
    // The mode is tested before `won`, so a Death match sends "normal" even when `won` is true.
    e.Add(kResult, !league ? "normal" : won ? "win" : "lose");
    Analytics::ReportAndFlush(e);
}

void BattleEvents::FinishOnLeave(const Loadout& loadout, const Outcome& outcome,
                                 const std::optional<Stage>& league) {
    AnalyticsEvent e = FinishHead(loadout, outcome, league.has_value());
    // Here the result comes before the account level and the stage; in FinishOnResult it comes
    // after both.
    e.Add(kResult, "leave").Add(kAccountLevel, loadout.accountLevel);
    if (league) AddStage(e, *league);
    Analytics::ReportAndFlush(e);
}

void BattleEvents::SkillUpgrade(bool league, std::string_view skillName, std::int32_t ingameLevel,
                                std::int32_t battleCount, std::int32_t accountLevel) {
    AnalyticsEvent e{std::string(kSkillUpgrade)};
    e.Add(kGameMode, ModeName(league))
        .Add("skill_name", skillName)
        .Add("ingame_level", ingameLevel)
        .Add("battle_count", battleCount)
        .Add(kAccountLevel, accountLevel);
    Analytics::ReportAndFlush(e);
}

void BattleEvents::RankUp(std::int32_t rankNumber) {
    AnalyticsEvent e{std::string(kRankUp)};
    e.Add("rank_number", rankNumber);
    Analytics::Report(e);
}

void BattleEvents::RankUps(std::int32_t shownRank, std::int32_t newRank) {
    // The strict comparison leaves out `shownRank` itself, so using one call's `newRank` as the
    // next call's `shownRank` neither repeats nor skips a rank: 0 to 2 sends 3 and 2, then 2 to 3
    // sends 4.
    for (std::int32_t rank = newRank; rank > shownRank; --rank)
        RankUp(rank + 1);
}

}  // namespace ab
