/*
 * Converts one battle's JSON object into a RunBattle, and the battles of all seeds into CSV text.
 * The reader, the header list and the row list each name the fields on their own, so a new field
 * has to be added to all three. Values are kept as reported, except that the stage counts are
 * derived on reading and the run time becomes hours on writing. Nothing is kept between calls.
 */
#include "app/balance/RunBattle.h"

#include "app/balance/CsvWriter.h"
#include "platform/core/TextFormat.h"

namespace ab {
namespace {

// Keys under "affordable" in the JSON, in the index order of RunBattle::affordable. The CSV prints
// that array by index, so reordering this list would put values under the wrong headings.
constexpr std::array<const char*, 4> kQualities{"Common", "Rare", "Epic", "Legend"};

// Packs a list of names into one CSV cell: "A" and "B" give A|B, an empty list gives an empty
// cell. The bar is added only once out holds text, so none precedes the first name.
std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : "|") + n;
    return out;
}

std::string Bool(bool b) {
    return b ? "1" : "0";
}

}  // namespace

// Required fields are read with at(), which throws, so a half-filled battle is never returned.
RunBattle RunBattle::FromJson(int seed, const nlohmann::json& j) {
    RunBattle b;
    b.seed = seed;
    b.number = j.at("number").get<int>();
    b.mode = j.at("mode").get<std::string>();
    // These two may be absent and are then 0; a value of the wrong type still throws.
    b.league = j.value("league", 0);
    b.zone = j.value("zone", 0);
    b.result = j.at("result").get<std::string>();
    // Needs mode to be read already, because IsLeague() tests it. Other modes keep both counts at
    // 0 and need no "arenas".
    if (b.IsLeague()) {
        b.stages = static_cast<int>(j.at("arenas").size());
        // The last stage reached counts as cleared only in a won run: with 3 arenas a win gives 3
        // of 3, a loss 2 of 3.
        b.stagesCleared = b.result == "won" ? b.stages : b.stages - 1;
    }
    b.kills = j.at("kills").get<int>();
    b.level = j.at("level").get<int>();
    b.seconds = j.at("game_seconds").get<double>();
    b.revived = j.at("revived").get<bool>();
    b.doubled = j.at("doubled").get<bool>();
    b.coinsPaid = j.at("coins_paid").get<long long>();
    b.experiencePaid = j.at("experience_paid").get<long long>();
    b.dailyIncome = j.at("daily_income").get<long long>();
    b.questIncome = j.at("quest_income").get<long long>();
    b.videoIncome = j.at("video_income").get<long long>();
    b.buySpent = j.at("buy_spent").get<long long>();
    b.upgradeSpent = j.at("upgrade_spent").get<long long>();
    b.bought = j.at("bought").get<std::vector<std::string>>();
    b.balance = j.at("balance").get<long long>();
    b.rank = j.at("rank").get<int>();
    b.rankProgress = j.at("rank_progress").get<int>();
    b.leagueAfter = j.at("league_after").get<int>();
    b.zonesPassed = j.at("zones_passed").get<int>();
    b.character = j.at("character").get<std::string>();
    b.characterLevel = j.at("character_level").get<int>();
    b.weapon = j.at("weapon").get<std::string>();
    b.weaponLevel = j.at("weapon_level").get<int>();
    b.itemsOwned = j.at("items_owned").get<int>();
    b.itemsUnlocked = j.at("items_unlocked").get<int>();
    b.nextItem = j.at("next_item").get<std::string>();
    b.nextItemPrice = j.at("next_item_price").get<int>();
    b.nextAffordable = j.at("next_affordable").get<bool>();
    for (size_t q = 0; q < kQualities.size(); ++q)
        b.affordable[q] = j.at("affordable").at(kQualities[q]).get<bool>();
    b.runSeconds = j.at("run_seconds").get<double>();
    return b;
}

std::string BattlesCsv(const std::vector<SeedRun>& runs) {
    // Header and row are matched by position alone. A column inserted in one list needs the same
    // place in the other, or the values after it shift under the wrong names.
    CsvWriter csv({"seed",
                   "battle",
                   "mode",
                   "league",
                   "zone",
                   "stages",
                   "stages_cleared",
                   "result",
                   "kills",
                   "level",
                   "seconds",
                   "revived",
                   "doubled",
                   "coins_paid",
                   "experience_paid",
                   "daily_income",
                   "quest_income",
                   "video_income",
                   "buy_spent",
                   "upgrade_spent",
                   "bought",
                   "balance",
                   "rank",
                   "rank_progress",
                   "league_after",
                   "zones_passed",
                   "character",
                   "character_level",
                   "weapon",
                   "weapon_level",
                   "items_owned",
                   "items_unlocked",
                   "next_item",
                   "next_item_price",
                   "next_affordable",
                   "affordable_common",
                   "affordable_rare",
                   "affordable_epic",
                   "affordable_legend",
                   "run_hours"});
    // Only battles present in a run give rows, so a seed that stopped early has fewer. Outside a
    // league the league and zone cells stay empty, while the stage counts still print. The last
    // column is in hours: 5400 seconds print as 1.5000.
    for (const SeedRun& run : runs)
        for (const RunBattle& b : run.battles)
            csv.Row({std::to_string(b.seed),
                     std::to_string(b.number),
                     b.mode,
                     b.IsLeague() ? std::to_string(b.league) : "",
                     b.IsLeague() ? std::to_string(b.zone) : "",
                     std::to_string(b.stages),
                     std::to_string(b.stagesCleared),
                     b.result,
                     std::to_string(b.kills),
                     std::to_string(b.level),
                     TextFormat::F("{0:F3}", b.seconds),
                     Bool(b.revived),
                     Bool(b.doubled),
                     std::to_string(b.coinsPaid),
                     std::to_string(b.experiencePaid),
                     std::to_string(b.dailyIncome),
                     std::to_string(b.questIncome),
                     std::to_string(b.videoIncome),
                     std::to_string(b.buySpent),
                     std::to_string(b.upgradeSpent),
                     Joined(b.bought),
                     std::to_string(b.balance),
                     std::to_string(b.rank),
                     std::to_string(b.rankProgress),
                     std::to_string(b.leagueAfter),
                     std::to_string(b.zonesPassed),
                     b.character,
                     std::to_string(b.characterLevel),
                     b.weapon,
                     std::to_string(b.weaponLevel),
                     std::to_string(b.itemsOwned),
                     std::to_string(b.itemsUnlocked),
                     b.nextItem,
                     std::to_string(b.nextItemPrice),
                     Bool(b.nextAffordable),
                     Bool(b.affordable[0]),
                     Bool(b.affordable[1]),
                     Bool(b.affordable[2]),
                     Bool(b.affordable[3]),
                     TextFormat::F("{0:F4}", b.runSeconds / 3600.0)});
    return csv.text();
}

}  // namespace ab
