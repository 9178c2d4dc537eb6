/*
 * Instantiates the combat content's templates (combatants, abilities, weapons, runes) and checks
 * the objects that come out: their components, layers, names and starting states. Effects get
 * their visible parts only once a scene is drawn, so two tests count an effect's children first
 * headless and then with a small system that reports a drawn scene. The rig test goes further and
 * swaps the model and weapon of a spawned player. A system added to the engine lives on the test's
 * stack, so it has to be removed before the test returns.
 */
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "art/models/CharacterModels.h"
#include "combat/Ability.h"
#include "combat/Character.h"
#include "combat/ResourceManager.h"
#include "combat/ReusableFx.h"
#include "combat/Weapon.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/EngineSystem.h"
#include "profile/CharactersData.h"
#include "profile/WeaponsData.h"

namespace ab::test {
namespace {

using TemplateTest = CombatTest;

TEST_F(TemplateTest, TheCombatantCarriesEveryModelItsRigAndEffects) {
    GameObject* o = Content().combatant->Instantiate(engine);
    EXPECT_EQ(o->layer(), Layers::kCharacter);
    Player* p = o->GetComponent<Player>();
    ASSERT_TRUE(p);
    EXPECT_TRUE(o->GetComponent<CapsuleCollider>());
    EXPECT_TRUE(o->GetComponent<NavMeshAgent>());
    EXPECT_FALSE(o->GetComponent<NavMeshAgent>()->enabled());  // until placed
    EXPECT_TRUE(o->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_GT(o->GetComponent<Rigidbody>()->drag, 0.f);
    EXPECT_TRUE(o->GetComponent<Animator>());
    EXPECT_TRUE(o->GetComponent<AbilitiesImpact>());
    ASSERT_TRUE(p->character);

    // Names are gathered in child order and compared as whole lists, so a model that is missing,
    // extra or out of the catalogue's order fails. Each model starts hidden.
    std::vector<std::string> models;
    for (Transform* m : p->character->models->children()) {
        models.push_back(m->gameObject().name());
        EXPECT_FALSE(m->gameObject().activeSelf());
    }
    std::vector<std::string> catalogue;
    for (const CharacterData& c : CharactersData::BuiltIn().data)
        catalogue.push_back(c.name);
    EXPECT_EQ(models, catalogue);
    EXPECT_TRUE(p->character->rightHand);
    // A slot must be filled before it is read, hence the ASSERT inside the loop. Idle effects
    // carry a builder but no children yet.
    for (ReusableFx* fx : {p->blood, p->levelUp, p->stunned, p->yellowUp, p->greenUp, p->redUp,
                           p->damageRune, p->hasteRune}) {
        ASSERT_TRUE(fx);
        EXPECT_FALSE(fx->isActive());
        EXPECT_TRUE(fx->buildLook);
        EXPECT_EQ(fx->gameObject().transform().childCount(), 0) << "no look until one is shown";
    }
    // The loop above would pass with two slots swapped, so the first and last are also checked by
    // name.
    EXPECT_EQ(p->blood->gameObject().name(), "blood");
    EXPECT_EQ(p->hasteRune->gameObject().name(), "hasteRune");
    ASSERT_TRUE(p->circle);
    EXPECT_EQ(p->circle->gameObject().name(), "circle");
    ASSERT_TRUE(p->healPotion);
    EXPECT_EQ(p->healPotion->name(), "MinorHealRune");

    // The tutorial's combatant brings a single model instead of the whole catalogue.
    GameObject* tutorial = Content().tutorialCombatant->Instantiate(engine);
    EXPECT_EQ(tutorial->GetComponent<Character>()->models->childCount(), 1);
}

// An effect builds its look the first time it shows in a drawn scene; headless, never.
TEST_F(TemplateTest, AnEffectsLookIsBuiltWhenItFirstShowsInADrawnScene) {
    Player* p = Content().combatant->Instantiate(engine)->GetComponent<Player>();
    p->blood->Activate();
    engine.Step(1.0 / 60);
    EXPECT_EQ(p->blood->gameObject().transform().childCount(), 0) << "headless: nothing drawn";
    // Draws nothing itself; it only answers that the scene is drawn, which is what the effects
    // wait for.
    struct Drawing : EngineSystem {
        bool DrawsScene() const override { return true; }
    } drawing;
    engine.AddSystem(&drawing);
    // The effect was activated while headless and is still active, so its look has to be made up
    // for during a later step, not only at activation.
    EXPECT_TRUE(p->blood->isActive());
    engine.Step(1.0 / 60);  // shown since before the scene was drawn
    EXPECT_GT(p->blood->gameObject().transform().childCount(), 0);
    // With the scene already drawn, Activate builds the look at once: no step runs before the
    // count is read.
    p->levelUp->Activate();
    EXPECT_GT(p->levelUp->gameObject().transform().childCount(), 0);
    // A second build would add its parts to the first, so an unchanged count after off and on
    // shows the look is reused.
    const int looks = p->levelUp->gameObject().transform().childCount();
    p->levelUp->Deactivate();
    p->levelUp->Activate();
    EXPECT_EQ(p->levelUp->gameObject().transform().childCount(), looks) << "built once";
    engine.RemoveSystem(&drawing);
}

// So do the abilities' main effects and the sparks they lend to whoever they hit.
TEST_F(TemplateTest, AnAbilitysLooksAreBuiltWhenTheyFirstShowInADrawnScene) {
    struct Drawing : EngineSystem {
        bool DrawsScene() const override { return true; }
    } drawing;
    for (const auto& t : Content().abilities) {
        SCOPED_TRACE(t->name());
        Ability* a = t->Instantiate(engine)->GetComponent<Ability>();
        ASSERT_TRUE(a && a->mainFx);
        Transform& main = a->mainFx->transform();
        // Not every ability has sparks. Where it does, a copy is made directly, without casting at
        // a target.
        GameObject* hit = a->hitFx ? a->hitFx->Instantiate(engine) : nullptr;
        a->mainFx->SetActive(true);
        engine.Step(1.0 / 60);
        EXPECT_EQ(main.childCount(), 0) << "headless: no look";
        if (hit) {
            EXPECT_EQ(hit->transform().childCount(), 0);
        }
        // Only EXPECTs stand between adding and removing the system, so no early return can leave
        // the engine with a pointer to a dead local. Removing it each round also makes the next
        // ability start headless.
        engine.AddSystem(&drawing);
        engine.Step(1.0 / 60);
        EXPECT_GT(main.childCount(), 0);
        if (hit) {
            EXPECT_GT(hit->transform().childCount(), 0) << "the sparks";
        }
        const int parts = main.childCount();
        a->mainFx->SetActive(false);
        a->mainFx->SetActive(true);
        engine.Step(1.0 / 60);
        EXPECT_EQ(main.childCount(), parts) << "built once";
        engine.RemoveSystem(&drawing);
    }
}

// The loop goes from the catalogue to the registry, so a record without a template fails; an extra
// template would show only in the count of 15.
TEST_F(TemplateTest, WeaponsAreNamedAsTheCatalogueAndBringTheirMoveSets) {
    ASSERT_EQ(registry->weaponList.size(), 15u);
    for (const WeaponData& record : WeaponsData::BuiltIn().data) {
        const std::string& name = record.name;
        const Template* t = registry->GetWeapon(name);
        ASSERT_TRUE(t) << name;
        GameObject* o = t->Instantiate(engine);
        EXPECT_EQ(o->name(), name);
        Weapon* w = o->GetComponent<Weapon>();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->name, name);
        EXPECT_TRUE(w->controller());
        EXPECT_GT(o->transform().childCount(), 0) << name;  // its model
    }
    EXPECT_FALSE(registry->GetWeapon("sword1"));  // exact names only
}

// As triggers, runes report who overlaps them without blocking movement. The type is read back
// from the instance, so asking for Haste must not yield a Damage rune.
TEST_F(TemplateTest, RunesLieOnTheRuneLayerWithATrigger) {
    for (Rune::Type type :
         {Rune::Type::Damage, Rune::Type::Haste, Rune::Type::MinorHeal, Rune::Type::MajorHeal}) {
        GameObject* o = registry->GetRune(type)->Instantiate(engine);
        EXPECT_EQ(o->layer(), Layers::kRune);
        ASSERT_TRUE(o->GetComponent<SphereCollider>());
        EXPECT_TRUE(o->GetComponent<SphereCollider>()->isTrigger);
        EXPECT_EQ(o->GetComponent<Rune>()->type, type);
    }
}

// Drives the rig through good and refused changes; a refused one must leave the model or weapon as
// it was.
TEST_F(TemplateTest, TheRigShowsOneModelAndHoldsOneWeapon) {
    Player* p = Spawn({0, 0, 0});
    Character& rig = *p->character;
    rig.SetActiveModel("Ninja");
    EXPECT_EQ(rig.activeModel()->name(), "Ninja");
    EXPECT_TRUE(rig.activeModel()->activeSelf());
    // The weapon mount moves under the shown model's own hand joint, so whatever it holds follows
    // that model's animation.
    Transform* hand = CharacterModels::FindJoint(rig.activeModel()->transform(), "RightHand");
    ASSERT_TRUE(hand);
    EXPECT_EQ(rig.rightHand->parent(), hand);

    GameObject* previous = rig.activeModel();
    rig.SetActiveModel("Nobody");  // no such model: the previous one stays
    EXPECT_EQ(rig.activeModel(), previous);
    EXPECT_TRUE(previous->activeSelf());
    int shown = 0;
    // Counting the visible models catches an old one left on beside the new, which checking the
    // active model alone would miss.
    for (Transform* m : rig.models->children())
        shown += m->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);

    // Kept to watch the old weapon: the reference tests false once its object is destroyed, which
    // is checked after a frame has run.
    Ref<Weapon> first = rig.weapon();
    rig.SetWeapon(registry->GetWeapon("Hammer"));
    EXPECT_EQ(rig.weapon()->name, "Hammer");
    // The animator has to take the new weapon's controller, or the character would keep moving
    // with the old weapon's move set.
    EXPECT_EQ(rig.animator()->controller(), rig.weapon()->controller());
    EXPECT_EQ(rig.weapon()->transform().parent(), rig.rightHand);
    Frames(1);
    EXPECT_FALSE(first);
    rig.SetWeapon(nullptr);  // refused: the hammer stays
    EXPECT_EQ(rig.weapon()->name, "Hammer");
}

// The fixture has already made the registry, so a second request must hand back that one and leave
// Instance() unchanged.
TEST_F(TemplateTest, ASecondRegistryRemovesItself) {
    ResourceManager* again = Content().CreateResourceManager(engine);
    EXPECT_EQ(again, registry);
    EXPECT_EQ(ResourceManager::Instance(), registry);
}

}  // namespace
}  // namespace ab::test
