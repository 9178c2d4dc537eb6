#include "CombatFixture.h"
#include "art/models/CharacterModels.h"
#include "combat/Character.h"
#include "combat/ResourceManager.h"
#include "combat/Weapon.h"

namespace ab::test {
namespace {

using CharacterModelsOnDemandTest = CombatTest;

int Descendants(const Transform& t) {
    int n = 0;
    for (const Transform* c : t.children())
        n += 1 + Descendants(*c);
    return n;
}

// A pooled combatant carries every model as a named placeholder, but the geometry of the shown
// one only: switching models builds the new one and drops the old one, the weapon kept in hand.
TEST_F(CharacterModelsOnDemandTest, OnlyTheShownModelHasItsGeometry) {
    GameObject* o = registry->characters->Instantiate(engine);
    Character& rig = *o->GetComponent<Character>();
    ASSERT_EQ(rig.models->childCount(), static_cast<int>(CharacterModels::Names().size()));
    for (const Transform* m : rig.models->children())
        EXPECT_EQ(m->childCount(), 0);

    rig.SetActiveModel("Ninja");
    rig.SetWeapon(registry->GetWeapon("Katana"));
    Frames(1);
    GameObject* ninja = rig.activeModel();
    ASSERT_EQ(ninja->name(), "Ninja");
    const int oneModel = Descendants(ninja->transform());
    EXPECT_GT(oneModel, 10);
    Transform* hand = CharacterModels::FindJoint(ninja->transform(), "RightHand");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(rig.rightHand->parent(), hand);
    Ref<Weapon> katana = rig.weapon();

    rig.SetActiveModel("Knight");
    Frames(1);  // the hidden model's geometry goes at the end of the frame
    EXPECT_EQ(ninja->transform().childCount(), 0);
    EXPECT_FALSE(ninja->activeSelf());
    EXPECT_EQ(rig.activeModel()->name(), "Knight");
    ASSERT_TRUE(katana) << "the weapon left with the hand before the old model went";
    EXPECT_EQ(rig.rightHand->parent(),
              CharacterModels::FindJoint(rig.activeModel()->transform(), "RightHand"));
    int built = 0;
    for (const Transform* m : rig.models->children())
        built += m->childCount() > 0;
    EXPECT_EQ(built, 1);

    rig.SetActiveModel("Ninja");  // shown again: built afresh
    Frames(1);
    EXPECT_EQ(Descendants(ninja->transform()), oneModel);
    EXPECT_TRUE(katana);

    // Back and forth within one frame: the model shown at the end keeps its geometry.
    rig.SetActiveModel("Knight");
    rig.SetActiveModel("Ninja");
    Frames(1);
    EXPECT_EQ(rig.activeModel(), ninja);
    EXPECT_EQ(Descendants(ninja->transform()), oneModel);
    EXPECT_NE(CharacterModels::FindJoint(ninja->transform(), "RightHand"), nullptr);
}

}  // namespace
}  // namespace ab::test
