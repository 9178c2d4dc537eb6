#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/Rune.h"
#include "platform/scene/PersistentService.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"

namespace ab {

class Ability;
class SessionPerk;

// The registry of every template a battle needs: the combatant (carrying all character
// models), the tutorial combatant, the weapons (found by name), the abilities (found by key),
// the session perks, and the pickups (runes by type, the indicator templates). A scene service
// that survives scene loads; the first copy becomes Instance(), a later copy destroys itself.
// CombatContent::CreateResourceManager builds one filled from data/.
//
// An ability template is named after its descriptionKey (its identity), so the registry finds
// abilities by key without building them. To read what a template holds (an offer card's icon,
// a perk's values) the registry keeps one inactive copy of it on a hidden shelf under its own
// object, built on first use; those copies never run.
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

    // ---- offers ------------------------------------------------------------------------------
    static constexpr int kOfferSize = 3;
    // kOfferSize ability templates in random order (Extensions::Shuffle of the shared
    // generator) among those whose key no ability of `exclude` bears. Content guarantees enough
    // remain (AbilityDefinition::kMinAbilities); should fewer remain, all of them come back and
    // the fault is logged.
    std::vector<const Template*> GetRandomAbilities(const std::vector<Ref<Ability>>& exclude = {});
    // kOfferSize session perks in random order (repeats of perks already taken are allowed).
    // The pointers are the registry's shelved copies: read them and pass them to AddPerk; they
    // live as long as the registry. Fewer only when the registry holds fewer (logged).
    std::vector<SessionPerk*> GetRandomSessionPerks();
    // The same into `offer` (cleared first; its buffer reused, so a caller keeping one
    // allocates nothing).
    void GetRandomSessionPerks(std::vector<SessionPerk*>& offer);
    // The Ability a template of `abilities` builds, as shelved (for its icon and key), or
    // nullptr for a template not in `abilities` or building no Ability.
    const Ability* AbilityOf(const Template& abilityTemplate);

private:
    GameObject* Shelved(const std::shared_ptr<const Template>& t);

    struct ShelfEntry {
        std::shared_ptr<const Template> source;  // held, so its address is never reused
        Ref<GameObject> copy;
    };
    std::vector<ShelfEntry> shelf_;
    Ref<GameObject> shelfRoot_;
};

}  // namespace ab
