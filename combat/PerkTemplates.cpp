/*
 * Turns the perk file into templates, one per record and in file order. Load has Parse check the
 * whole list before Perk makes the first template, so a fault yields no templates at all.
 */
#include "combat/PerkTemplates.h"

#include <algorithm>
#include <set>

#include "combat/ContentFields.h"
#include "platform/core/JsonNode.h"
#include "platform/scene/Engine.h"

namespace ab {

std::vector<PerkTemplates::Definition> PerkTemplates::Parse(const nlohmann::json& doc,
                                                            const std::string& fileName) {
    const JsonNode root = JsonNode::Root(doc, fileName);
    ContentFields::ExpectMembers(root, {"perks"});
    const JsonNode list = root["perks"];
    std::vector<Definition> out;
    std::set<std::string> keys;
    for (const JsonNode& node : list.Elements()) {
        ContentFields::ExpectMembers(node, {"descriptionKey", "modificator", "value", "icon"});
        Definition d;
        d.descriptionKey = node["descriptionKey"].NonEmptyString();
        // insert reports false in second when the key is already in the set, so the later of two
        // equal records is the one named in the error.
        if (!keys.insert(d.descriptionKey).second)
            node["descriptionKey"].Fail("a key no other perk has (\"" + d.descriptionKey +
                                        "\" is taken)");
        // The result is cast straight to the enum, so these names must stay in the enumerators'
        // order.
        d.modificator = static_cast<SessionPerk::Modificator>(node["modificator"].OneOf(
            {"Health", "Damage", "AttackSpeed", "CritChance", "Bleed", "Vampirism", "MoveSpeed"}));
        // A fraction, not a percentage: 0.25 passes, 25 is refused.
        d.value = node["value"].Float(0.001f, 1.f);
        d.icon = ContentFields::ReadIcon(node["icon"]);
        out.push_back(std::move(d));
    }
    // Checked after the loop, so a faulty record is reported before a short list; an empty list
    // ends here too.
    if (static_cast<int>(out.size()) < kMinPerks)
        list.Fail("at least " + std::to_string(kMinPerks) + " perks (an offer shows 3)");
    return out;
}

// The recipe holds its own copy of the definition, since it may run long after the caller's is
// gone.
std::shared_ptr<const Template> PerkTemplates::Perk(const Definition& d) {
    return std::make_shared<RecipeTemplate>(d.descriptionKey, [d](Engine& e, Transform* parent) {
        GameObject* o = e.CreateObject(d.descriptionKey, parent);
        SessionPerk* perk = o->AddComponent<SessionPerk>(d.modificator, d.value, d.descriptionKey);
        perk->icon = d.icon;
        return o;
    });
}

std::vector<std::shared_ptr<const Template>> PerkTemplates::Load(
    const std::filesystem::path& dataDir) {
    const std::filesystem::path file = dataDir / kFileName;
    std::vector<std::shared_ptr<const Template>> out;
    for (const Definition& d : Parse(JsonNode::LoadFile(file), file.string()))
        out.push_back(Perk(d));
    return out;
}

}  // namespace ab
