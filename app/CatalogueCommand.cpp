// arena-brawl catalogue: every character and weapon of the player's armory as the game reads it
// from the profile (the version merge runs first, exactly as when the game starts, so a profile
// from an older version is brought up to date by this command).
#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/AppContext.h"
#include "app/CommandRegistry.h"
#include "platform/core/TextFormat.h"
#include "profile/ArmoryManager.h"
#include "profile/Preferences.h"

namespace ab {
namespace {

using Json = nlohmann::ordered_json;

// Serves characters and weapons alike, since both records have these seven fields. The ordered
// JSON type keeps the keys in the order written here, where the default type would sort them.
template <typename Record>
Json ToJson(const Record& r) {
    return Json{{"name", r.name},
                {"source", EnumName(r.source)},
                {"quality", EnumName(r.quality)},
                {"rank", r.rank},
                {"price", r.price},
                {"isOpened", r.isOpened},
                {"lvl", r.lvl}};
}

// A negative width aligns a column left and a positive one right, so a price of 250 is padded with
// three spaces in front to fill six columns. The widths must match those of the heading row in
// Run.
template <typename Record>
void PrintRow(const char* kind, const Record& r) {
    std::cout << TextFormat::F("{0,-9} {1,-19} {2,-11} {3,-7} {4,4} {5,6} {6,-5} {7,3}\n", kind,
                               r.name, EnumName(r.source), EnumName(r.quality), r.rank, r.price,
                               r.isOpened ? "yes" : "no", r.lvl);
}

void Run(AppContext& ctx, bool json) {
    // The store must be bound before the armory is first asked for, because the armory is read
    // from the profile.
    Preferences::Bind(ctx.SharedStore());
    const ArmoryManager& armory = ArmoryManager::Instance();
    if (json) {
        Json j;
        j["profile"] = ctx.ProfilePath().string();
        // Starting from an explicit array makes an empty list print as [] instead of null; the
        // same holds for the weapons.
        j["characters"] = Json::array();
        for (const auto& c : armory.charactersData().data)
            j["characters"].push_back(ToJson(c));
        j["weapons"] = Json::array();
        for (const auto& w : armory.weaponsData().data)
            j["weapons"].push_back(ToJson(w));
        // Returns after the JSON without printing the table or its heading, so the output can be
        // parsed as it is.
        std::cout << j.dump(2) << "\n";
        return;
    }
    std::cout << "Profile: " << ctx.ProfilePath().string() << "\n";
    std::cout << "rank and lvl as stored (0-based; shown to players from 1)\n";
    std::cout << TextFormat::F("{0,-9} {1,-19} {2,-11} {3,-7} {4,4} {5,6} {6,-5} {7,3}\n", "kind",
                               "name", "source", "quality", "rank", "price", "owned", "lvl");
    for (const auto& c : armory.charactersData().data)
        PrintRow("character", c);
    for (const auto& w : armory.weaponsData().data)
        PrintRow("weapon", w);
}

// Being a namespace-level object, it registers the command during static initialisation, so
// nothing has to call this code by name.
const CommandRegistrar kCatalogue{
    {"catalogue", "List the characters and weapons of the profile with ownership and levels",
     [](CLI::App& cmd, AppContext& ctx) {
         // CLI11 keeps a reference to the flag and writes it while parsing, after this function
         // has returned. The callback's copy of the shared pointer keeps the value alive until
         // then, whereas a local bool would be gone. The context is captured by reference and so
         // must outlive the parsing.
         auto json = std::make_shared<bool>(false);
         cmd.add_flag("--json", *json, "Print JSON");
         cmd.callback([&ctx, json] { Run(ctx, *json); });
     }}};

}  // namespace
}  // namespace ab
