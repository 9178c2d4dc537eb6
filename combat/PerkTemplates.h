#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/SessionPerk.h"
#include "platform/scene/Template.h"

namespace ab {

// The session perks of data/combat/perks.json (schema at the top of that file) and their
// templates: an object named after the perk's descriptionKey carrying one SessionPerk.
//
// Loading refuses a misspelt member, an unknown modificator, a value outside (0, 1], an icon
// that is neither a drawn upgrade picture nor a built-in icon, a key used twice, and a list of
// fewer than 3 perks (an offer shows 3).
class PerkTemplates {
public:
    static constexpr const char* kFileName = "combat/perks.json";
    static constexpr int kMinPerks = 3;

    struct Definition {
        std::string descriptionKey;
        SessionPerk::Modificator modificator = SessionPerk::Modificator::Health;
        float value = 0;
        std::string icon;
    };

    static std::vector<Definition> Parse(const nlohmann::json& doc, const std::string& fileName);
    static std::shared_ptr<const Template> Perk(const Definition& definition);
    // Every perk of data/combat/perks.json under `dataDir`. Throws ContentError.
    static std::vector<std::shared_ptr<const Template>> Load(const std::filesystem::path& dataDir);
};

}  // namespace ab
