/*
 * Describes how runes and the two indicators are built; no object exists until a template is
 * instantiated, when the engine and the parent are passed in. A rune gets its collider, component
 * and look on one root, with LookOf choosing the effect. The indicators need no tuning, so their
 * recipes capture nothing.
 */
#include "combat/PickupTemplates.h"

#include <string>

#include "art/effects/EffectLooks.h"
#include "combat/ChestIndicator.h"
#include "combat/CombatantTuning.h"
#include "combat/RuneIndicator.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Engine.h"

namespace ab {
namespace {

// The switch has no default, so a compiler can warn when a new rune type lacks a look. The final
// return is reached just for a value outside the enumerators.
EffectKind LookOf(Rune::Type type) {
    switch (type) {
        case Rune::Type::Damage:
            return EffectKind::RuneDamage;
        case Rune::Type::Haste:
            return EffectKind::RuneHaste;
        case Rune::Type::MinorHeal:
            return EffectKind::RuneMinorHeal;
        case Rune::Type::MajorHeal:
            return EffectKind::RuneMajorHeal;
        case Rune::Type::Armor:
            return EffectKind::RuneArmor;
    }
    return EffectKind::RuneArmor;
}

}  // namespace

std::shared_ptr<const Template> PickupTemplates::RuneTemplate(
    Rune::Type type, std::shared_ptr<const CombatantTuning> tuning) {
    // Used for the template and for its objects: Damage gives "DamageRune".
    const std::string name = std::string(EnumName(type)) + "Rune";
    // The recipe holds a share of the tuning, which keeps it alive; radius and height are read at
    // each instantiation.
    return std::make_shared<RecipeTemplate>(
        name, [name, type, tuning](Engine& e, Transform* parent) {
            GameObject* root = e.CreateObject(name, parent);
            root->SetLayer(Layers::kRune);
            auto* trigger = root->AddComponent<SphereCollider>(tuning->rune.triggerRadius,
                                                               Vec3{0, tuning->rune.height, 0});
            trigger->isTrigger = true;
            root->AddComponent<ab::Rune>(type);
            EffectLooks::Build(e, &root->transform(), LookOf(type));
            return root;
        });
}

std::shared_ptr<const Template> PickupTemplates::RuneIndicatorTemplate() {
    return std::make_shared<RecipeTemplate>("RuneIndicator", [](Engine& e, Transform* parent) {
        GameObject* root = e.CreateObject("RuneIndicator", parent);
        root->AddComponent<ab::RuneIndicator>();
        return root;
    });
}

std::shared_ptr<const Template> PickupTemplates::ChestIndicatorTemplate() {
    return std::make_shared<RecipeTemplate>("ChestIndicator", [](Engine& e, Transform* parent) {
        GameObject* root = e.CreateObject("ChestIndicator", parent);
        root->AddComponent<ab::ChestIndicator>();
        return root;
    });
}

}  // namespace ab
