#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/Rune.h"
#include "platform/scene/PersistentService.h"
#include "platform/scene/Template.h"

namespace ab {

// The registry of every template a battle needs: the combatant (carrying all character
// models), the tutorial combatant, the weapons (found by name), the abilities (found by key),
// the session perks, and the pickups (runes by type, the indicator templates). A scene service
// that survives scene loads; the first copy becomes Instance(), a later copy destroys itself.
// CombatContent::CreateResourceManager builds one filled from data/.
//
// An ability template is named after its descriptionKey (its identity), so the registry finds
// abilities by key without building them.
class ResourceManager : public PersistentService<ResourceManager> {
public:
    std::shared_ptr<const Template> characters;         // the combatant template
    std::shared_ptr<const Template> tutorialCharacter;  // the tutorial combatant template
    std::vector<std::shared_ptr<const Template>> weaponList;
    std::vector<std::shared_ptr<const Template>> abilities;
    std::vector<std::shared_ptr<const Template>> perks;
    // Rune templates by Rune::Type (none for Armor unless content adds one).
    std::array<std::shared_ptr<const Template>, 5> runes;
    std::shared_ptr<const Template> runeIndicator;   // a RuneIndicator object
    std::shared_ptr<const Template> chestIndicator;  // a ChestIndicator object

    const Template* GetCharacters() const { return characters.get(); }
    const Template* GetTutorialCharacter() const { return tutorialCharacter.get(); }
    // The first weapon template with exactly this name, or nullptr.
    const Template* GetWeapon(std::string_view name) const;
    // For each key in order, the first ability template bearing it. A key no template bears is
    // a content fault: it is logged and skipped, so the rest of the abilities still come back.
    std::vector<const Template*> GetAbilitiesByKeys(const std::vector<std::string>& keys) const;
    const Template* GetRune(Rune::Type type) const;
};

}  // namespace ab
