/*
 * Turns the records of an autoplay run and snapshots of the stored profile into its output. A text
 * run prints the header, one line as each battle ends and then a summary, which adds up the
 * records and sets the snapshot from before the run against the one after it. A JSON run prints a
 * single object at the end, from the same records and the last snapshot. Nothing here changes the
 * profile or the records, and no state is kept between calls.
 */
#include "app/autoplay/AutoplayReport.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/TextFormat.h"
#include "profile/CharactersData.h"
#include "profile/Preferences.h"
#include "profile/Quality.h"
#include "profile/RankManager.h"
#include "profile/WeaponsData.h"

namespace ab {
namespace {

constexpr double kTimeResolution = 1000.0;  // game time is reported to the millisecond

// Scales up, rounds to a whole number and scales back: 12.34567 becomes 12345.67, then 12346, then
// 12.346.
double Rounded(double seconds) {
    return std::round(seconds * kTimeResolution) / kTimeResolution;
}

// Works on the character and the weapon table alike, since both keep their rows in `data` with an
// isOpened flag.
template <typename Table>
int Owned(const Table& table) {
    return static_cast<int>(std::count_if(table.data.begin(), table.data.end(),
                                          [](const auto& r) { return r.isOpened; }));
}

// Levels are stored from 0 and shown from 1, so a stored 4 is reported as 5. A result of 0 can't
// be mistaken for a real level: it means the table has no row of that name.
template <typename Table>
int LevelOf(const Table& table, const std::string& name) {
    for (const auto& r : table.data)
        if (r.name == name) return r.lvl + 1;
    return 0;
}

// Scene names are joined by spaces; a battle without scenes gives "-", so the last column is never
// blank.
std::string Arenas(const BattleRecord& b) {
    std::string out;
    for (const std::string& a : b.arenas)
        out += (out.empty() ? "" : " ") + a;
    return out.empty() ? "-" : out;
}

// Starts with its own space because Line appends it directly to the arenas: a revived battle with
// double reward ends in " (revived, doubled)", one without notes adds nothing.
std::string Notes(const BattleRecord& b) {
    std::vector<std::string> notes;
    if (b.revived) notes.push_back("revived");
    if (b.doubled) notes.push_back("doubled");
    if (!b.note.empty()) notes.push_back(b.note);
    std::string out;
    for (const std::string& n : notes)
        out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? out : " (" + out + ")";
}

}  // namespace

// Takes the snapshot from the bound Preferences, so Preferences::Bind must have run first. Rank
// and league are stored from 0 and get 1 added for display; the zone is passed on as stored.
ProfileValues ProfileValues::Read() {
    Preferences& prefs = Preferences::Instance();
    ProfileValues v;
    v.coins = prefs.GetCoins();
    v.skulls = prefs.GetSkulls();
    v.rank = prefs.GetRank() + 1;
    v.rankProgress = prefs.GetRankProgress();
    // The threshold is looked up with the stored rank, not with v.rank, which is already one
    // higher.
    v.rankThreshold = RankManager::ThresholdOf(prefs.GetRank());
    v.deathMatchCount = prefs.GetDeathMatchCount();
    v.leagueCount = prefs.GetLeagueCount();
    v.league = prefs.GetLeague() + 1;
    v.zonePassed = prefs.GetZone();
    v.character = prefs.GetCharacter();
    v.weapon = prefs.GetWeapon();
    // Each table is fetched once and serves both the level of the item in use and the count of
    // owned ones.
    const CharactersData characters = prefs.GetCharactersData();
    const WeaponsData weapons = prefs.GetWeaponsData();
    v.characterLevel = LevelOf(characters, v.character);
    v.weaponLevel = LevelOf(weapons, v.weapon);
    v.charactersOwned = Owned(characters);
    v.weaponsOwned = Owned(weapons);
    v.dailyRewards = prefs.GetRewardDay();
    return v;
}

// Any mode other than League is named deathmatch, so a new mode would need its own case here.
std::string AutoplayReport::ModeName(Mode mode) {
    return mode == Mode::League ? "league" : "deathmatch";
}

std::string AutoplayReport::Header() {
    // Column widths and alignment must stay the same as in Line, or the headings no longer stand
    // over their values.
    return TextFormat::F("{0,6} {1,-12} {2,-6} {3,5} {4,6} {5,4} {6,7}  {7}\n", "battle", "mode",
                         "result", "kills", "paid", "rank", "balance", "arena");
}

std::string AutoplayReport::Line(const BattleRecord& b) {
    std::string mode = ModeName(b.mode);
    // League 2, zone 3 reads "league 2-3", ten characters, which still fits the mode column of
    // twelve.
    if (b.mode == Mode::League) mode += TextFormat::F(" {0}-{1}", b.league, b.zone);
    return TextFormat::F("{0,6} {1,-12} {2,-6} {3,5} {4,6} {5,4} {6,7}  {7}{8}\n", b.number, mode,
                         b.result, b.kills, b.coinsPaid, b.rank, b.balance, Arenas(b), Notes(b));
}

// Totals come from the records, while coins and rank before and after come from the snapshots, so
// the two can be compared. An empty list gives zero totals.
std::string AutoplayReport::Summary(const std::vector<BattleRecord>& battles,
                                    const ProfileValues& before, const ProfileValues& after) {
    int deathMatches = 0, runs = 0, won = 0, kills = 0, revived = 0, doubled = 0;
    long long paid = 0, income = 0, spent = 0;
    double seconds = 0;
    for (const BattleRecord& b : battles) {
        (b.mode == Mode::League ? runs : deathMatches) += 1;
        // Wins are counted over all records but printed as a share of the league runs, which
        // relies on a Death match never having the result "won".
        won += b.result == "won";
        kills += b.kills;
        revived += b.revived;
        doubled += b.doubled;
        paid += b.coinsPaid;
        income += b.menuIncome;
        spent += b.menuSpent;
        // Summed unrounded and rounded once when printed, so rounding errors don't pile up over
        // many battles.
        seconds += b.seconds;
    }
    std::string out = TextFormat::F(
        "{0} battles ({1} death matches, {2} league runs of which {3} won) in {4:F1} s of game "
        "time: {5} kills, {6} revives, {7} double rewards\n",
        static_cast<int>(battles.size()), deathMatches, runs, won, Rounded(seconds), kills, revived,
        doubled);
    out += TextFormat::F(
        "coins: {0} -> {1}: {2} paid by the result screens, {3} by the menu (daily rewards, "
        "quests, videos), {4} spent on items\n",
        before.coins, after.coins, paid, income, spent);
    out += TextFormat::F(
        "rank {0} -> {1} ({2} / {3}); fighting as {4} (level {5}) with {6} (level {7}); {8} "
        "characters and {9} weapons owned\n",
        before.rank, after.rank, after.rankProgress, after.rankThreshold, after.character,
        after.characterLevel, after.weapon, after.weaponLevel, after.charactersOwned,
        after.weaponsOwned);
    return out;
}

// An ordered JSON type keeps keys in the order they are added, so rearranging the assignments
// below changes the output text.
std::string AutoplayReport::Json(const std::vector<BattleRecord>& battles, const ProfileValues& p,
                                 const std::string& error) {
    using Json = nlohmann::ordered_json;
    Json rows = Json::array();
    for (const BattleRecord& b : battles) {
        Json row{{"number", b.number}, {"mode", ModeName(b.mode)}};
        // A Death match row has no league or zone keys at all, so a reader of the output must
        // allow for their absence.
        if (b.mode == Mode::League) {
            row["league"] = b.league;
            row["zone"] = b.zone;
        }
        row["arenas"] = b.arenas;
        row["result"] = b.result;
        row["revived"] = b.revived;
        row["doubled"] = b.doubled;
        row["kills"] = b.kills;
        row["level"] = b.level;
        row["coins_paid"] = b.coinsPaid;
        row["experience_paid"] = b.experiencePaid;
        row["rank"] = b.rank;
        row["balance"] = b.balance;
        row["game_seconds"] = Rounded(b.seconds);
        row["menu_income"] = b.menuIncome;
        row["menu_spent"] = b.menuSpent;
        row["daily_income"] = b.dailyIncome;
        row["quest_income"] = b.questIncome;
        row["video_income"] = b.videoIncome;
        row["buy_spent"] = b.buySpent;
        row["upgrade_spent"] = b.upgradeSpent;
        row["bought"] = b.bought;
        row["character"] = b.character;
        row["character_level"] = b.characterLevel;
        row["weapon"] = b.weapon;
        row["weapon_level"] = b.weaponLevel;
        row["rank_progress"] = b.rankProgress;
        row["league_after"] = b.leagueAfter;
        row["zones_passed"] = b.zonesPassed;
        row["items_owned"] = b.itemsOwned;
        row["items_unlocked"] = b.itemsUnlocked;
        row["next_item"] = b.nextItem;
        row["next_item_price"] = b.nextItemPrice;
        row["next_affordable"] = b.nextAffordable;
        Json affordable = Json::object();
        // The position in the array is taken as the Quality value, so both must keep the same
        // order; the quality's name becomes the key.
        for (size_t q = 0; q < b.affordable.size(); ++q)
            affordable[std::string(EnumName(static_cast<Quality>(q)))] = b.affordable[q];
        row["affordable"] = std::move(affordable);
        row["run_seconds"] = Rounded(b.runSeconds);
        if (!b.note.empty()) row["note"] = b.note;
        // The row is moved from here, so any further key has to be set above this line.
        rows.push_back(std::move(row));
    }
    Json profile{{"coins", p.coins},
                 {"skulls", p.skulls},
                 {"rank", p.rank},
                 {"rank_progress", p.rankProgress},
                 {"rank_threshold", p.rankThreshold},
                 {"death_match_count", p.deathMatchCount},
                 {"league_count", p.leagueCount},
                 {"league", p.league},
                 {"zones_passed", p.zonePassed},
                 {"character", p.character},
                 {"character_level", p.characterLevel},
                 {"weapon", p.weapon},
                 {"weapon_level", p.weaponLevel},
                 {"characters_owned", p.charactersOwned},
                 {"weapons_owned", p.weaponsOwned},
                 {"daily_rewards", p.dailyRewards}};
    Json j{{"battles", rows}, {"profile", profile}};
    // The key exists only when a message was passed in, which lets a reader tell a stopped run
    // from a complete one by its presence.
    if (!error.empty()) j["error"] = error;
    // Indents by two spaces and leaves non-ASCII text as it is. With the replace handler, bytes
    // that aren't valid UTF-8 turn into the replacement character; the default handler would throw
    // and lose the whole report.
    return j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace ab
