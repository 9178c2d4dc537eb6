// The content validator: any text given as one of the game's content files (the text table,
// the league tuning, abilities, perks, combatant tuning, an arena layout, the font sets) is
// either accepted or refused with a ContentError. Any other exception, or a sanitizer report,
// is a fault: content must never crash the game or end it without naming the file. The first
// byte picks the kind of file; the rest is its text.
#include "FuzzSupport.h"
#include "arena/ArenaLayout.h"
#include "combat/AbilityDefinition.h"
#include "combat/CombatantTuning.h"
#include "combat/PerkTemplates.h"
#include "league/LeagueTuning.h"
#include "platform/core/JsonNode.h"
#include "services/FontSetCatalog.h"
#include "services/Localization.h"

AB_FUZZ_QUIET_LOG

namespace {

using ab::ContentError;
using Json = nlohmann::json;

void Validate(std::uint8_t kind, const Json& doc, const std::string& file) {
    switch (kind % 7) {
        case 0: {
            const ab::Localization table(doc, file);
            for (const std::string& key : table.Keys()) {
                (void)table.Translate(key, {1, 2.5f, "x"});
                (void)table.TranslateArray(key);
            }
            return;
        }
        case 1:
            ab::LeagueTuning::Parse(doc, file);
            return;
        case 2:
            ab::AbilityDefinition::Parse(doc, file);
            return;
        case 3:
            ab::PerkTemplates::Parse(doc, file);
            return;
        case 4:
            ab::CombatantTuning::Parse(doc, file);
            return;
        case 5:
            ab::ArenaLayout::Parse(doc, file, "Arena_1_1");
            return;
        default:
            ab::FontSetCatalog(doc, file, "/nonexistent");
            return;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string file = "data/fuzz.json";
    try {
        const Json doc = ab::JsonNode::Parse(ab::fuzz::Text(data + 1, size - 1), file);
        Validate(data[0], doc, file);
    } catch (const ContentError& e) {
        ab::fuzz::Check(std::string_view(e.what()).starts_with(file), "errors name the file");
    }
    return 0;
}
