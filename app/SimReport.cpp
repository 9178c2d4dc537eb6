/*
 * Turns the result of a finished run into text, as JSON for programs or as a table for people.
 * Json and Table read the same fields and change none of them, and both pass the game time through
 * Rounded. Json keeps the raw code of how the run ended, while Table words it through Ending.
 */
#include "app/SimReport.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/TextFormat.h"

namespace ab {
namespace {

constexpr double kTimeResolution = 1000.0;  // game time is reported to the millisecond

// Scales up, rounds and scales back: 12.34567 becomes 12345.67, then 12346, then 12.346.
double Rounded(double seconds) {
    return std::round(seconds * kTimeResolution) / kTimeResolution;
}

// The separator goes before each key except the first, and no keys at all give "-" so that the
// table cell is not blank.
std::string Joined(const std::vector<std::string>& keys) {
    std::string out;
    for (const std::string& k : keys)
        out += (out.empty() ? "" : ", ") + k;
    return out.empty() ? "-" : out;
}

// Any code other than "died" and "cleared" is worded as time running out, so a new way of ending
// needs its own line here.
std::string Ending(const std::string& ended) {
    if (ended == "died") return "the user died";
    if (ended == "cleared") return "the stage was cleared";
    return "time ran out";
}

}  // namespace

// Keeps the order of the rows, and the ordered json type keeps the keys as written. The abilities
// become a nested array.
nlohmann::ordered_json SimReport::CombatantsJson(const std::vector<PlacementLog::Row>& rows) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const PlacementLog::Row& r : rows)
        out.push_back({{"nick", r.nick},
                       {"tag", r.tag},
                       {"level", r.level},
                       {"kills", r.kills},
                       {"coins", r.coins},
                       {"chests", r.chests},
                       {"damage_done", r.damageDone},
                       {"healed", r.healed},
                       {"runes", r.runes},
                       {"abilities", r.abilities},
                       {"alive", r.alive}});
    return out;
}

std::string SimReport::Json() const {
    using Json = nlohmann::ordered_json;
    const Json rows = CombatantsJson(combatants);
    Json j{{"ended", ended}, {"game_time", Rounded(gameTime)}};
    // The two stage keys are left out, not set to 0, when there are no stages. They are added
    // before the combatants because insertion order is output order.
    if (stages > 0) {
        j["stages"] = stages;
        j["stages_cleared"] = stagesCleared;
    }
    j["combatants"] = rows;
    // Nicknames may hold invalid UTF-8, which is replaced here instead of making dump throw.
    return j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::string SimReport::Table() const {
    // The time is rounded to the millisecond first and then shown with two decimals, so 12.346
    // prints as 12.35.
    std::string out = TextFormat::F("{0} ({1}): {2} after {3:F2} s of game time\n", arena, mode,
                                    Ending(ended), Rounded(gameTime));
    if (stages > 0)
        out += TextFormat::F("zone run: {0} of {1} stages cleared\n", stagesCleared, stages);
    // The widths must match those of the row format below, or the headings drift from their
    // columns. Abilities come last without a width because their length varies.
    out += TextFormat::F("{0,-18} {1,-6} {2,5} {3,5} {4,5} {5,6} {6,7} {7,6} {8,5} {9,-5} {10}\n",
                         "nick", "tag", "level", "kills", "coins", "chests", "damage", "healed",
                         "runes", "alive", "abilities");
    for (const PlacementLog::Row& r : combatants)
        out += TextFormat::F(
            "{0,-18} {1,-6} {2,5} {3,5} {4,5} {5,6} {6,7} {7,6} {8,5} {9,-5} {10}\n",
            r.nick.empty() ? "-" : r.nick, r.tag, r.level, r.kills, r.coins, r.chests, r.damageDone,
            r.healed, r.runes, r.alive ? "yes" : "no", Joined(r.abilities));
    return out;
}

}  // namespace ab
