/*
 * Turns moments of a battle into analytics events. Each public reporting function builds one
 * event, combining its arguments with values read from the profile singletons at the time of the
 * call, and passes it to Analytics. The two finish events share FinishHead and differ in what they
 * append. Gear, level and battle count are not passed in, so the stored profile must already hold
 * the values to be reported.
 */
#include "battle_ui/BattleEvents.h"

#include "ads_analytics/Analytics.h"
#include "combat/PlayerInfo.h"
#include "platform/core/TextFormat.h"
#include "profile/ArmoryManager.h"
#include "profile/Preferences.h"
#include "profile/RankManager.h"

namespace ab {
namespace {

using Event = AnalyticsEvent;

// Shifts the rank to count from one: a Rank() of 0 is reported as level 1.
std::int32_t AccountLevel() {
    return RankManager::Instance().Rank() + 1;
}

// "weapon", "weapon_level", "skin", "skin_level" of the stored selection.
void AddGear(Event& e) {
    // A lookup that returns null still adds its keys, with an empty name and level 0, so the event
    // keeps the same fields whatever is selected.
    Preferences& prefs = Preferences::Instance();
    ArmoryManager& armory = ArmoryManager::Instance();
    const WeaponData* w = armory.GetWeaponData(prefs.GetWeapon());
    const CharacterData* c = armory.GetCharacterData(prefs.GetCharacter());
    e.Add("weapon", w ? TextFormat::F("{0:G}_{1}", w->quality, w->name) : std::string());
    e.Add("weapon_level", w ? w->lvl : 0);
    e.Add("skin", c ? TextFormat::F("{0:G}_{1}", c->quality, c->name) : std::string());
    e.Add("skin_level", c ? c->lvl : 0);
}

// Callers add these fields for league battles alone; a death match event has no stage keys at all.
void AddStage(Event& e, const BattleEvents::Stage& s) {
    e.Add("league", s.league).Add("zone", s.zone).Add("arena", s.arena);
}

// Everything the two finish events share, up to "continue".
Event FinishHead(const BattleEvents::Finish& f) {
    // user is dereferenced unchecked, so it must be non-null and alive during the call. Kills,
    // coins, chests and damage come from it, while time, experience and the revive flag come from
    // f.
    const PlayerInfo& u = *f.user;
    Event e("player_battle_finish");
    e.Add("game_mode", BattleEvents::GameModeName(f.mode))
        .Add("time", f.seconds)
        .Add("ingame_level", u.Level)
        .Add("kills", u.Kills);
    AddGear(e);
    e.Add("exp", f.exp)
        .Add("reward_soft", u.Coins)
        .Add("shattered_chest", u.Chests)
        .Add("damage", u.DamageDone)
        .Add("battle_count", BattleEvents::BattleCount(f.mode))
        .Add("continue", f.revived ? 1 : 0);
    return e;
}

}  // namespace

// Any mode other than League is reported as "death_match", so a further mode would need its own
// case here and in BattleCount.
const char* BattleEvents::GameModeName(Mode mode) {
    return mode == Mode::League ? "league" : "death_match";
}

const char* BattleEvents::SkillName(SessionPerk::Modificator perk) {
    using M = SessionPerk::Modificator;
    // There is no default, and a value without a case falls through to the empty string. The
    // reported names do not always mirror the enumerators: Bleed becomes "bleed_chance".
    switch (perk) {
        case M::Health:
            return "health";
        case M::Damage:
            return "damage";
        case M::AttackSpeed:
            return "attack_speed";
        case M::CritChance:
            return "crit_chance";
        case M::Bleed:
            return "bleed_chance";
        case M::Vampirism:
            return "vampirism";
        case M::MoveSpeed:
            return "move_speed";
    }
    return "";
}

std::int32_t BattleEvents::BattleCount(Mode mode) {
    Preferences& prefs = Preferences::Instance();
    // Reads the stored count without changing it, so the number reported depends on whether the
    // caller has already counted this battle.
    return mode == Mode::League ? prefs.GetLeagueCount() : prefs.GetDeathMatchCount();
}

void BattleEvents::BattleStart(Mode mode, const Stage& stage) {
    Event e("player_battle_start");
    e.Add("game_mode", GameModeName(mode));
    AddGear(e);
    e.Add("battle_count", BattleCount(mode)).Add("account_level", AccountLevel());
    // In a death match the stage argument is ignored.
    if (mode == Mode::League) AddStage(e, stage);
    Analytics::ReportAndFlush(e);
}

void BattleEvents::ResultFinish(const Finish& finish, const std::string& result) {
    Event e = FinishHead(finish);
    e.Add("account_level", AccountLevel());
    // The stage goes in before the result here, whereas LeaveFinish puts the result first.
    if (finish.mode == Mode::League) AddStage(e, finish.stage);
    e.Add("result", result);
    Analytics::ReportAndFlush(e);
}

void BattleEvents::LeaveFinish(const Finish& finish) {
    Event e = FinishHead(finish);
    // Leaving has a fixed result, so the caller supplies none.
    e.Add("result", "leave").Add("account_level", AccountLevel());
    if (finish.mode == Mode::League) AddStage(e, finish.stage);
    Analytics::ReportAndFlush(e);
}

void BattleEvents::SkillUpgrade(Mode mode, SessionPerk::Modificator perk, int ingameLevel) {
    // The event is a temporary that lives until the end of the full expression, long enough for
    // the chained calls and the report.
    Analytics::ReportAndFlush(Event("skill_upgrade")
                                  .Add("game_mode", GameModeName(mode))
                                  .Add("skill_name", SkillName(perk))
                                  .Add("ingame_level", ingameLevel)
                                  .Add("battle_count", BattleCount(mode))
                                  .Add("account_level", AccountLevel()));
}

void BattleEvents::RankUp(int rankNumber) {
    // The number is sent as given, without the + 1 of AccountLevel, so the caller decides where
    // counting starts. This event goes through Report, not ReportAndFlush as the others do.
    Analytics::Report(Event("rank_up").Add("rank_number", rankNumber));
}

}  // namespace ab
