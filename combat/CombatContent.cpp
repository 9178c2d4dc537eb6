/*
 * Turns the data directory into one shared, read-only set of templates and copies that set into a
 * scene's registry. Load reads the tuning first, because the rune and combatant recipes are made
 * from it, and a loader that throws leaves the function before anything is returned. Install
 * copies only shared pointers, so several registries can use the same templates.
 * CreateResourceManager makes the object, fills its registry and settles which registry the caller
 * gets.
 */
#include "combat/CombatContent.h"

#include "art/models/CharacterModels.h"
#include "combat/AbilityTemplates.h"
#include "combat/CombatantTemplates.h"
#include "combat/PerkTemplates.h"
#include "combat/PickupTemplates.h"
#include "combat/ResourceManager.h"
#include "combat/WeaponMoveSet.h"
#include "platform/scene/Engine.h"
#include "profile/CharactersData.h"
#include "profile/WeaponsData.h"

namespace ab {

std::shared_ptr<const CombatContent> CombatContent::Load(const std::filesystem::path& dataDir) {
    auto content = std::make_shared<CombatContent>();
    auto tuning = std::make_shared<const CombatantTuning>(
        CombatantTuning::Load(dataDir / CombatantTuning::kFileName));
    content->tuning = tuning;

    for (const WeaponData& w : WeaponsData::BuiltIn().data)
        content->weapons.push_back(CombatantTemplates::WeaponTemplate(
            w.name, WeaponMoveSet::Load(WeaponMoveSet::FileOf(dataDir, w.name))));

    // The enum value is the slot, so each type's value must stay within the array's 0 to 4,
    // whatever order this list has.
    for (Rune::Type type : {Rune::Type::Damage, Rune::Type::Haste, Rune::Type::MinorHeal,
                            Rune::Type::MajorHeal, Rune::Type::Armor})
        content->runes[static_cast<size_t>(type)] = PickupTemplates::RuneTemplate(type, tuning);
    content->runeIndicator = PickupTemplates::RuneIndicatorTemplate();
    content->chestIndicator = PickupTemplates::ChestIndicatorTemplate();
    content->abilities = AbilityTemplates::Load(dataDir);
    content->perks = PerkTemplates::Load(dataDir);

    std::vector<std::string> everyone;
    for (const CharacterData& c : CharactersData::BuiltIn().data)
        everyone.push_back(c.name);
    // The potion is the same shared template as the minor-heal rune, so the runes must be filled
    // before this point; earlier the slot would still be null.
    const auto& potion = content->runes[static_cast<size_t>(Rune::Type::MinorHeal)];
    content->combatant = CombatantTemplates::Combatant("Combatant", tuning, everyone, potion);
    content->tutorialCombatant = CombatantTemplates::Combatant("TutorialCombatant", tuning,
                                                               {tuning->tutorialCharacter}, potion);
    return content;
}

void CombatContent::Install(ResourceManager& registry) const {
    registry.characters = combatant;
    registry.tutorialCharacter = tutorialCombatant;
    registry.weaponList = weapons;
    registry.runes = runes;
    registry.runeIndicator = runeIndicator;
    registry.chestIndicator = chestIndicator;
    registry.abilities = abilities;
    registry.perks = perks;
}

ResourceManager* CombatContent::CreateResourceManager(Engine& engine) const {
    GameObject* object;
    ResourceManager* registry;
    {
        Engine::BuildScope scope(engine);
        object = engine.CreateObject("ResourceManager");
        registry = object->AddComponent<ResourceManager>();
        Install(*registry);
    }
    // Asked only after the scope above has closed. A duplicate's registry is not handed out; the
    // caller gets the existing instance in its place.
    return registry->isDuplicate() ? ResourceManager::Instance() : registry;
}

}  // namespace ab
