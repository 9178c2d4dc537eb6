#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "combat/AbilityDefinition.h"
#include "platform/scene/Template.h"

namespace ab {

// The recipe of an ability object, named after its descriptionKey:
//   components: Ability (configured from the definition), then one Modificator per effect in
//   the definition's order
//   child "MainFx" (hidden): the main visual, at the definition's centre; its position is the
//   centre of the overlap shape. The look under it is placed so that the look's own origin
//   sits at the definition's lookOrigin (by default the ability's origin, the caster's feet,
//   from where most effect looks are drawn).
//   A trap's main effect also carries its TrapSnare.
// The hit effect is a template of its own ("<key>/Hit"): the hit look at the definition's
// position, which is where it sits on a target.
class AbilityTemplates {
public:
    static std::shared_ptr<const Template> Ability(const AbilityDefinition& definition);
    static std::shared_ptr<const Template> HitFx(const AbilityDefinition& definition);
    // Every ability of data/combat/abilities.json under `dataDir`. Throws ContentError.
    static std::vector<std::shared_ptr<const Template>> Load(const std::filesystem::path& dataDir);
};

}  // namespace ab
