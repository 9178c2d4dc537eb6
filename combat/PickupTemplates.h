#pragma once

#include <memory>

#include "combat/Rune.h"
#include "platform/scene/Template.h"

namespace ab {

struct CombatantTuning;

// The recipes of the pickups and their indicators.
//   Rune: an object on layer "Rune" with a trigger SphereCollider, the Rune component and its
//   look ("DamageRune", "HasteRune", "MinorHealRune" — the potion a dead bot drops —,
//   "MajorHealRune", "ArmorRune").
//   RuneIndicator / ChestIndicator: an object with the data component the battle UI draws.
class PickupTemplates {
public:
    static std::shared_ptr<const Template> RuneTemplate(
        ab::Rune::Type type, std::shared_ptr<const CombatantTuning> tuning);
    static std::shared_ptr<const Template> RuneIndicatorTemplate();
    static std::shared_ptr<const Template> ChestIndicatorTemplate();
};

}  // namespace ab
