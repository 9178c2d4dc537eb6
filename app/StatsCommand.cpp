// arena-brawl stats: the stat block of one character and weapon at given upgrade levels, and
// what each record's next level adds and costs. Works on the built-in catalogue; the profile
// is not opened.
#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/AppContext.h"
#include "app/CommandRegistry.h"
#include "platform/core/TextFormat.h"
#include "profile/ArmoryManager.h"
#include "profile/Stats.h"
#include "profile/StoredJsonReader.h"

namespace ab {
namespace {

// Filled by the command-line parser and read by Run once parsing has succeeded. A level that is
// not given stays 0.
struct StatsOptions {
    std::string character, weapon;
    int characterLevel = 0, weaponLevel = 0;
    bool json = false;
};

// Searches in table order and returns a copy, so the caller can set a level on the record without
// changing the built-in catalogue. The names passed on the way are collected, which means that on
// a miss the list holds the whole table and the error can show every valid choice.
template <typename Table>
auto FindRecord(const Table& table, const std::string& name, const char* kind) {
    std::string known;
    for (const auto& r : table.data) {
        if (r.name == name) return r;
        known += (known.empty() ? "" : ", ") + r.name;
    }
    throw AppError(std::string("unknown ") + kind + " \"" + name + "\" (known: " + known + ")");
}

// No precision is given, so the formatter's default decides the digits.
std::string F(float v) {
    return TextFormat::F("{0}", v);
}

// Both output forms are computed from the same two records and the same stat block, so they
// describe the same state. An unknown name throws from FindRecord before anything is printed.
void Run(const StatsOptions& o) {
    CharacterData c = FindRecord(CharactersData::BuiltIn(), o.character, "character");
    WeaponData w = FindRecord(WeaponsData::BuiltIn(), o.weapon, "weapon");
    // The levels go in before the stat block is built, and the upgrade calls below take the same
    // records, so the "next level" figures start from the levels the user asked for.
    c.lvl = o.characterLevel;
    w.lvl = o.weaponLevel;
    const Stats s(c, w);
    // At the last level there is no next one, so these flags keep the upgrade value and price
    // functions from being called for it.
    const bool cMax = c.lvl >= ArmoryManager::MaxUpgradeLevel;
    const bool wMax = w.lvl >= ArmoryManager::MaxUpgradeLevel;

    if (o.json) {
        using Json = nlohmann::ordered_json;
        // Applied to the eight stats after Damage; Health, Armor and Damage are written directly.
        auto f = &StoredJsonReader::FloatValue;
        Json j;
        j["character"] = {{"name", c.name}, {"lvl", c.lvl}};
        j["weapon"] = {{"name", w.name}, {"lvl", w.lvl}};
        j["stats"] = {{"Health", s.Health},
                      {"Armor", s.Armor},
                      {"Damage", s.Damage},
                      {"AttackSpeed", f(s.AttackSpeed)},
                      {"MoveSpeed", f(s.MoveSpeed)},
                      {"AttackRadius", f(s.AttackRadius)},
                      {"CritChance", f(s.CritChance)},
                      {"Vampirism", f(s.Vampirism)},
                      {"BleedChance", f(s.BleedChance)},
                      {"EvadeChance", f(s.EvadeChance)},
                      {"Regeneration", f(s.Regeneration)}};
        // The key is present at every level and holds null at the last one, so a reader can test
        // the value instead of looking for a missing key. Both branches are spelled as Json
        // because the conditional operator needs a common type.
        j["characterUpgrade"] = cMax ? Json(nullptr)
                                     : Json{{"health", Stats::CharacterUpgradeHealthValue(c)},
                                            {"armor", Stats::CharacterUpgradeArmorValue(c)},
                                            {"price", Stats::CharacterUpgradePrice(c)}};
        // Decided apart from the character: with the character at the last level and the weapon at
        // 12, `characterUpgrade` is null while this one is an object.
        j["weaponUpgrade"] = wMax ? Json(nullptr)
                                  : Json{{"damage", Stats::WeaponUpgradeValue(w)},
                                         {"price", Stats::WeaponUpgradePrice(w)}};
        std::cout << j.dump(2) << "\n";
        // Leaves before the text form, so standard output carries nothing but the one JSON
        // document.
        return;
    }
    std::cout << TextFormat::F("{0} (level {1}) with {2} (level {3})\n", c.name, c.lvl, w.name,
                               w.lvl);
    // The values are turned into strings first so that integers and floats can share one array and
    // one row format. The order follows that of the JSON stats; a new stat has to be added in both
    // places.
    const std::pair<const char*, std::string> rows[] = {
        {"Health", std::to_string(s.Health)}, {"Armor", std::to_string(s.Armor)},
        {"Damage", std::to_string(s.Damage)}, {"AttackSpeed", F(s.AttackSpeed)},
        {"MoveSpeed", F(s.MoveSpeed)},        {"AttackRadius", F(s.AttackRadius)},
        {"CritChance", F(s.CritChance)},      {"Vampirism", F(s.Vampirism)},
        {"BleedChance", F(s.BleedChance)},    {"EvadeChance", F(s.EvadeChance)},
        {"Regeneration", F(s.Regeneration)},
    };
    // The name is padded to 13 columns. The longest names, such as Regeneration, have 12 letters,
    // so the values line up.
    for (const auto& [name, value] : rows)
        std::cout << TextFormat::F("  {0,-13} {1}\n", name, value);
    // The character and the weapon each get one closing line, with either the gain and price of
    // the next level or a note that there is none.
    if (cMax)
        std::cout << TextFormat::F("Next level of {0}: none (level {1} is the last)\n", c.name,
                                   ArmoryManager::MaxUpgradeLevel);
    else
        std::cout << TextFormat::F("Next level of {0}: +{1} health, +{2} armor for {3} coins\n",
                                   c.name, Stats::CharacterUpgradeHealthValue(c),
                                   Stats::CharacterUpgradeArmorValue(c),
                                   Stats::CharacterUpgradePrice(c));
    if (wMax)
        std::cout << TextFormat::F("Next level of {0}: none (level {1} is the last)\n", w.name,
                                   ArmoryManager::MaxUpgradeLevel);
    else
        std::cout << TextFormat::F("Next level of {0}: +{1} damage for {2} coins\n", w.name,
                                   Stats::WeaponUpgradeValue(w), Stats::WeaponUpgradePrice(w));
}

// The set-up function only declares options on the sub-command. The work waits in the callback,
// which CLI11 runs after a successful parse.
const CommandRegistrar kStats{
    {"stats", "Print the stat block of a character and weapon at given upgrade levels",
     [](CLI::App& cmd, AppContext&) {
         // CLI11 keeps references to these fields and writes to them during parsing, after this
         // function has returned, so the options live on the heap and not on its stack.
         auto o = std::make_shared<StatsOptions>();
         cmd.add_option("--character", o->character, "Character name, e.g. Warrior")->required();
         cmd.add_option("--weapon", o->weapon, "Weapon name, e.g. Sword1")->required();
         // Both ends are included. A level outside the range fails the parse, so Run sees only
         // levels from 0 to the maximum.
         const auto levels = CLI::Range(0, ArmoryManager::MaxUpgradeLevel);
         cmd.add_option("--character-level", o->characterLevel,
                        "Upgrade level as stored, 0 to 30 (default 0)")
             ->check(levels);
         cmd.add_option("--weapon-level", o->weaponLevel,
                        "Upgrade level as stored, 0 to 30 (default 0)")
             ->check(levels);
         cmd.add_flag("--json", o->json, "Print JSON");
         // Capturing the pointer by value is what keeps the options alive until the command runs.
         cmd.callback([o] { Run(*o); });
     }}};

}  // namespace
}  // namespace ab
