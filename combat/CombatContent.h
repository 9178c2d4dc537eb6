#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "combat/CombatantTuning.h"
#include "platform/scene/Template.h"

namespace ab {

class Engine;
class ResourceManager;

// Everything combat builds from data/: the combatant tuning (combat/combatant.json), the fifteen
// weapons' move sets (animation/weapons/<weapon>.json, checked by WeaponMoveSet), and from them
// the combatant and tutorial-combatant templates, the weapon templates (catalogue order), the
// rune templates and the indicator templates; the ability templates (combat/abilities.json,
// AbilityTemplates) and the session-perk templates (combat/perks.json, PerkTemplates), both in
// file order. Loading either gives all of it or throws
// ContentError: nothing is half loaded.
class CombatContent {
public:
    static std::shared_ptr<const CombatContent> Load(const std::filesystem::path& dataDir);

    std::shared_ptr<const CombatantTuning> tuning;
    std::shared_ptr<const Template> combatant;
    std::shared_ptr<const Template> tutorialCombatant;
    std::vector<std::shared_ptr<const Template>> weapons;
    std::array<std::shared_ptr<const Template>, 5> runes;  // by Rune::Type
    std::shared_ptr<const Template> runeIndicator;
    std::shared_ptr<const Template> chestIndicator;
    std::vector<std::shared_ptr<const Template>> abilities;
    std::vector<std::shared_ptr<const Template>> perks;

    // Fills a registry's combatant, weapon, rune, indicator, ability and perk templates.
    void Install(ResourceManager& registry) const;
    // A new object "ResourceManager" with a filled registry. When a registry already exists,
    // the new object removes itself (a scene service) and the existing one is returned.
    ResourceManager* CreateResourceManager(Engine& engine) const;
};

}  // namespace ab
