#pragma once

#include <memory>
#include <vector>

#include "CombatFixture.h"
#include "combat/AbilityDefinition.h"
#include "combat/AbilityTemplates.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"

namespace ab::test {

// Abilities built from definitions the test writes, combatants to cast them on, walls, and a
// main camera looking down at the origin from the south (it sees roughly x, z in -12..12).
class AbilityTest : public CombatTest {
public:
    // A ball of radius 0.5 at chest height, dealing `damage` × the caster's damage, with a hit
    // effect; the main effect lasts 0.5 s longer than the ability acts.
    static AbilityDefinition Definition(Mechanics mechanic, float damage, float duration) {
        AbilityDefinition d;
        d.descriptionKey = "ability_fireball";
        d.animationTrigger = "ability_fireball";
        d.icon = "Icons/Flame";
        d.mechanic = mechanic;
        d.damage = damage;
        d.duration = duration;
        d.cooldown = 5;
        d.range.sphere = false;
        d.range.radius = 0.5f;
        d.range.length = 0;
        d.mainFxDuration = duration + 0.5f;
        d.mainLook = EffectKind::Hit;
        d.mainFxCenter = Vec3{0, 1, 0};
        d.hitLook = EffectKind::Hit;
        d.hitFxDuration = 0.5f;
        return d;
    }

    // A copy of the definition's ability, owned by `caster` (at rest on it).
    Ability* Give(Player& caster, const AbilityDefinition& d) {
        GameObject* o = AbilityTemplates::Ability(d)->Instantiate(engine, &caster.transform());
        Ability* a = o->GetComponent<Ability>()->Init(&caster);
        caster.Abilities.push_back(a);
        return a;
    }

    // A combatant with 100 damage and 10000 health looking along +X.
    Player* Fighter(const Vec3& at, const std::string& tag = "Bot") {
        Player* p = Spawn(at, tag);
        Tune(*p, 100, 10000);
        Place(*p, at, Vec3{1, 0, 0});
        return p;
    }
    static float Lost(const Player& p) {
        return static_cast<float>(p.Info->Health) - p.Info->CurrentHealth;
    }

    // A wall across the X axis at `x`, 3 high and 20 long.
    void Wall(float x) {
        GameObject* w = engine.CreateObject("wall");
        w->SetLayer(Layers::kWalls);
        w->transform().SetPosition(Vec3{x, 1.5f, 0});
        w->AddComponent<BoxCollider>(Vec3{0.4f, 3, 20});
    }

    Camera* MainCamera() {
        GameObject* o = engine.CreateObject("camera");
        o->SetTag("MainCamera");
        o->transform().SetPosition(Vec3{0, 14, -14});
        o->transform().LookAt(Vec3{0, 0, 0});
        return o->AddComponent<Camera>();
    }
};

}  // namespace ab::test
