/*
 * Turns ability definitions into recipes that build scene objects when instantiated. Load reads
 * the definitions and passes each to Ability, which first asks HitFx for the separate hit recipe
 * and keeps it inside its own. No scene object exists until a recipe runs, and each run builds a
 * fresh one.
 */
#include "combat/AbilityTemplates.h"

#include "art/effects/LookOnDemand.h"
#include "combat/Ability.h"
#include "combat/Modificator.h"
#include "combat/TrapSnare.h"
#include "platform/scene/Engine.h"

namespace ab {

std::shared_ptr<const Template> AbilityTemplates::HitFx(const AbilityDefinition& d) {
    // The ability's hitFx is then null: CreatePool makes nothing, and ShowHitFx finds an empty
    // pool and returns false.
    if (!d.hitLook) return nullptr;
    const EffectKind look = *d.hitLook;
    const Vec3 at = d.hitFxPosition;
    return std::make_shared<RecipeTemplate>(
        d.descriptionKey + "/Hit", [look, at](Engine& e, Transform* parent) {
            // The sparks are made the first time one is seen (never in a headless run).
            GameObject* fx = e.CreateObject(std::string(EffectLooks::Name(look)), parent);
            // Ability::MakeHitFx reads this offset back from the new copy and applies it again on
            // every lend and return.
            fx->transform().SetLocalPosition(at);
            fx->AddComponent<LookOnDemand>(
                [look](Transform& under) { EffectLooks::BuildInto(under, look); });
            return fx;
        });
}

std::shared_ptr<const Template> AbilityTemplates::Ability(const AbilityDefinition& d) {
    std::shared_ptr<const Template> hit = HitFx(d);
    // The definition is captured by value because the recipe can run long after Load's list is
    // gone; `hit` is shared by all copies.
    return std::make_shared<RecipeTemplate>(d.descriptionKey, [d, hit](Engine& e,
                                                                       Transform* parent) {
        GameObject* root = e.CreateObject(d.descriptionKey, parent);
        // Qualified because plain Ability names the static method in this scope.
        auto* a = root->AddComponent<ab::Ability>();
        a->mechanic = d.mechanic;
        a->damage = d.damage;
        a->distance = d.distance;
        a->passThroughWalls = d.passThroughWalls;
        a->passThroughPlayers = d.passThroughPlayers;
        a->duration = d.duration;
        a->cooldown = d.cooldown;
        a->range = d.range;
        a->mainFxDuration = d.mainFxDuration;
        a->hitFxDuration = d.hitFxDuration;
        a->hitFx = hit;
        a->animationTrigger = d.animationTrigger;
        a->icon = d.icon;
        a->descriptionKey = d.descriptionKey;
        for (const ImpactMod& m : d.effects)
            root->AddComponent<Modificator>(m.modification, m.value, m.duration);

        GameObject* main = e.CreateObject("MainFx", &root->transform());
        main->transform().SetLocalPosition(d.mainFxCenter);
        // Its look is made the first time it is seen (never in a headless run).
        main->AddComponent<LookOnDemand>(
            [kind = d.mainLook, at = d.mainLookOrigin - d.mainFxCenter](Transform& under) {
                GameObject* look = EffectLooks::Build(under.gameObject().engine(), &under, kind);
                // Relative to MainFx: with centre (0,0,2) and look origin (0,0,0) this is
                // (0,0,-2), which puts the look back at the ability's origin.
                look->transform().SetLocalPosition(at);
            });
        if (d.snareArmSeconds) main->AddComponent<TrapSnare>(*d.snareArmSeconds);
        main->SetActive(false);
        a->mainFx = main;
        return root;
    });
}

std::vector<std::shared_ptr<const Template>> AbilityTemplates::Load(
    const std::filesystem::path& dataDir) {
    std::vector<std::shared_ptr<const Template>> out;
    for (const AbilityDefinition& d :
         AbilityDefinition::Load(dataDir / AbilityDefinition::kFileName))
        out.push_back(Ability(d));
    return out;
}

}  // namespace ab
