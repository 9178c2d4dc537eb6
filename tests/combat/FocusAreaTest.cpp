#include "CombatFixture.h"
#include "combat/FocusArea.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"

namespace ab::test {
namespace {

// The focus area of one combatant at the origin, stepped one physics step at a time.
class FocusAreaTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        self = Spawn({0, 0, 0}, "Player");
    }
    void PhysicsSteps(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(Time::kFixedDeltaTime);
    }
    GameObject* Chest(const Vec3& at) {
        GameObject* o = engine.CreateObject("Chest");
        o->SetLayer(Layers::kChest);
        o->AddComponent<BoxCollider>(Vec3{1.f}, Vec3{0, 0.5f, 0});
        o->transform().SetPosition(at);
        return o;
    }
    Transform* Focus() const { return self->FocusTarget.get(); }

    Player* self = nullptr;
};

TEST_F(FocusAreaTest, TheNearestCandidateIsTheFocusAndAChestCounts) {
    struct Case {
        const char* name;
        float enemyA, enemyB;  // distances along +x and -z; 0 = absent
        float chest;           // distance along +z; 0 = absent
        int expected;          // 0 enemy A, 1 enemy B, 2 chest
    };
    const Case cases[] = {
        {"two enemies: the one at 3", 4.f, 3.f, 0.f, 1},
        {"a chest at 2 before an enemy at 2.5", 2.5f, 0.f, 2.f, 2},
        {"an enemy at 1.5 before a chest at 2", 1.5f, 0.f, 2.f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GameObject*> made;
        GameObject* a = c.enemyA > 0 ? &Spawn({c.enemyA, 0, 0})->gameObject() : nullptr;
        GameObject* b = c.enemyB > 0 ? &Spawn({0, 0, -c.enemyB})->gameObject() : nullptr;
        GameObject* chest = c.chest > 0 ? Chest({0, 0, c.chest}) : nullptr;
        PhysicsSteps(2);  // gathered in the first step, focused in the second
        GameObject* expected = c.expected == 0 ? a : c.expected == 1 ? b : chest;
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(Focus(), &expected->transform());
        for (GameObject* o : {a, b, chest})
            if (o) engine.Destroy(o);
        PhysicsSteps(2);
        EXPECT_EQ(Focus(), nullptr) << "destroyed candidates are skipped";
    }
}

TEST_F(FocusAreaTest, BeyondSixUnitsTheFocusIsLostOneStepLater) {
    Player* enemy = Spawn({3, 0, 0});
    PhysicsSteps(2);
    ASSERT_EQ(Focus(), &enemy->transform());
    Place(*enemy, {7, 0, 0});
    PhysicsSteps(1);  // this step still focuses from the previous candidates
    EXPECT_EQ(Focus(), &enemy->transform());
    PhysicsSteps(1);
    EXPECT_EQ(Focus(), nullptr);
}

TEST_F(FocusAreaTest, NeitherItselfNorADeadCombatantIsEverTheFocus) {
    Player* enemy = Spawn({2, 0, 0});
    PhysicsSteps(2);
    ASSERT_EQ(Focus(), &enemy->transform());
    // Killed after this step's gathering: the next step must not hand over a corpse.
    enemy->Die(nullptr);
    PhysicsSteps(1);
    EXPECT_EQ(Focus(), nullptr);
    PhysicsSteps(3);
    EXPECT_EQ(Focus(), nullptr);
    EXPECT_EQ(self->GetComponent<FocusArea>()->candidateCount(), 0u);
}

TEST_F(FocusAreaTest, OpenedChestsAreForgottenSoAMatchOfChestsKeepsTheMemorySmall) {
    Player* enemy = Spawn({4, 0, 0});
    const FocusArea& area = *self->GetComponent<FocusArea>();
    constexpr int kChests = 1000;  // far more than a match spawns beside one combatant
    for (int i = 0; i < kChests; ++i) {
        GameObject* chest = Chest({0, 0, 2});
        PhysicsSteps(2);
        ASSERT_EQ(Focus(), &chest->transform()) << "chest " << i;
        engine.Destroy(chest);
    }
    PhysicsSteps(2);
    EXPECT_EQ(Focus(), &enemy->transform()) << "the living combatant is still known";
    EXPECT_LE(area.knownCount(), 1 + FocusArea::kExpectedCandidates);
}

}  // namespace
}  // namespace ab::test
