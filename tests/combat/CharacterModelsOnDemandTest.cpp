#include <algorithm>
#include <vector>

#include "CombatFixture.h"
#include "art/models/CharacterModels.h"
#include "combat/Character.h"
#include "combat/ModelShelf.h"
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
// one only: switching models builds the new one and puts the old one aside, the weapon kept in
// hand.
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

    rig.SetActiveModel("Ninja");  // shown again: taken back whole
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

// A model put aside is worn by the next combatant shown as it (no new objects), and no more than
// ModelShelf::kPerModel copies of one model wait.
TEST_F(CharacterModelsOnDemandTest, AModelPutAsideIsWornByTheNextCombatantShownAsIt) {
    constexpr int kRigs = static_cast<int>(ModelShelf::kPerModel) + 2;
    std::vector<Character*> rigs;
    for (int i = 0; i < kRigs; ++i) {
        rigs.push_back(registry->characters->Instantiate(engine)->GetComponent<Character>());
        rigs.back()->SetActiveModel("Ninja");
    }
    Frames(1);
    Transform* first = rigs[0]->activeModel()->transform().GetChild(0);
    rigs[0]->SetActiveModel("Knight");
    Frames(1);
    const ModelShelf& shelf = ModelShelf::Of(engine);
    ASSERT_EQ(shelf.stored(), 1u);
    EXPECT_FALSE(first->gameObject().activeInHierarchy()) << "waiting unseen";
    EXPECT_NE(first->parent(), &rigs[0]->activeModel()->transform());

    Character& next = *registry->characters->Instantiate(engine)->GetComponent<Character>();
    const std::uint64_t created = engine.createdObjectCount();
    next.SetActiveModel("Ninja");
    Frames(1);
    EXPECT_EQ(engine.createdObjectCount(), created) << "nothing built";
    EXPECT_EQ(shelf.stored(), 0u);
    ASSERT_EQ(next.activeModel()->transform().childCount(), 1);
    EXPECT_EQ(next.activeModel()->transform().GetChild(0), first);
    EXPECT_TRUE(first->gameObject().activeInHierarchy());
    EXPECT_EQ(next.rightHand->parent(), CharacterModels::FindJoint(*first, "RightHand"));

    std::vector<Ref<GameObject>> ninjas;  // the other rigs' Ninjas, about to be put aside
    for (int i = 1; i < kRigs; ++i)
        ninjas.emplace_back(&rigs[i]->activeModel()->transform().GetChild(0)->gameObject());
    for (int i = 1; i < kRigs; ++i)
        rigs[i]->SetActiveModel("Knight");
    Frames(1);
    EXPECT_EQ(shelf.stored(), ModelShelf::kPerModel);
    const auto kept = std::count_if(ninjas.begin(), ninjas.end(),
                                    [](const Ref<GameObject>& r) { return static_cast<bool>(r); });
    EXPECT_EQ(static_cast<std::size_t>(kept), ModelShelf::kPerModel) << "the one past the cap goes";
}

}  // namespace
}  // namespace ab::test
