/*
 * Puts one player through every pairing of shipped weapon and shipped ability, checking for each
 * that the cast effect starts and that the animator is back in Idle afterwards.
 */
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "combat/Character.h"
#include "combat/ResourceManager.h"
#include "combat/Weapon.h"

namespace ab::test {
namespace {

using WeaponAbilityCastTest = CombatTest;

// Whatever weapon a combatant holds, using any shipped ability plays its cast and releases it.
TEST_F(WeaponAbilityCastTest, EveryWeaponCastsEveryAbility) {
    Player* p = Spawn({0, 0, 0});
    for (const auto& weapon : Content().weapons) {
        p->character->SetWeapon(weapon.get());
        Frames(1);
        for (const auto& t : Content().abilities) {
            // The player is reused for each pairing, so the previous ability's object is destroyed
            // before Abilities is overwritten with the new one.
            for (Ref<Ability>& old : p->Abilities)
                if (old) engine.Destroy(&old->gameObject());
            Ability* a = t->Instantiate(engine, &p->transform())->GetComponent<Ability>()->Init(p);
            p->Abilities = {a};
            p->UseAbility(0);
            bool cast = false;
            // Polls for up to 60 frames and stops at the first one where the effect timer is
            // running.
            for (int frame = 0; frame < 60 && !cast; ++frame) {
                Frames(1);
                cast = a->ttlFx > 0;
            }
            EXPECT_TRUE(cast) << weapon->name() << " " << t->name();
            Run(0.8);  // the cast animation ends
            EXPECT_TRUE(p->character->animator()->IsInState("Idle"))
                << weapon->name() << " " << t->name();
        }
    }
}

}  // namespace
}  // namespace ab::test
