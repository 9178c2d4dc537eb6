/*
 * Checks how vendors and the portal report visits through their bonus island, where arrivals are
 * placed, and how a vendor varies its talk animation. A physics step detects the combatant
 * entering a trigger box; the fixture then goes through its bonusIsland pointer to the island's
 * callback, which here appends to offers or raises portalEntries. The combatant has no tag until a
 * test sets one, and that tag decides whether an entry counts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "league/BonusIsland.h"
#include "league/Portal.h"
#include "league/Vendor.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerLoader.h"
#include "platform/core/Rng.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"

namespace ab {
namespace {

// An island with a perk vendor at x = 0, a heal vendor at x = 10 and a portal at x = 20, each
// a trigger box 2 wide; a combatant walks along x by game code, one physics step per frame.
class BonusIslandTest : public ::testing::Test {
protected:
    void SetUp() override {
        island = engine.CreateObject("BonusIsland")->AddComponent<BonusIsland>();
        island->VendorOfferAction = [this](VendorType t) { offers.push_back(t); };
        island->NextStageAction = [this] { ++portalEntries; };
        perk = AddFixture<Vendor>("PerkVendor", 0.f);
        heal = AddFixture<Vendor>("HealVendor", 10.f);
        // The perk vendor keeps the default type, so the first test also depends on that default
        // being Perk.
        heal->type = VendorType::Heal;
        AddFixture<Portal>("Portal", 20.f);
        GameObject* c = engine.CreateObject("Combatant");
        c->transform().SetPosition({-5, 0, 0});
        c->AddComponent<CapsuleCollider>(0.5f, 2.f, Vec3{0, 1, 0});
        c->AddComponent<Rigidbody>()->SetKinematic(true);
        combatant = c;
    }
    template <typename T>
    T* AddFixture(const char* name, float x) {
        GameObject* o = engine.CreateObject(name);
        o->transform().SetPosition({x, 0, 0});
        o->AddComponent<BoxCollider>(Vec3{2, 2, 2}, Vec3{0, 1, 0})->isTrigger = true;
        T* t = o->AddComponent<T>();
        // This link is the fixture's route to the callbacks; one test clears it for the heal
        // vendor.
        t->bonusIsland = island;
        return t;
    }
    // Moves in a single jump and then runs one fixed step, so only the end position is tested for
    // overlap, not the path towards it.
    void WalkTo(float x) {
        combatant->transform().SetPosition({x, 0, 0});
        engine.Step(Time::kFixedDeltaTime);
    }

    Engine engine;
    // Declared after engine because it is built from it; members are destroyed in reverse order,
    // so the world goes first.
    PhysicsWorld world{engine};
    BonusIsland* island = nullptr;
    Vendor* perk = nullptr;
    Vendor* heal = nullptr;
    GameObject* combatant = nullptr;
    std::vector<VendorType> offers;
    int portalEntries = 0;
};

TEST_F(BonusIslandTest, TheUserWalkingIntoVendorsAndThePortalReportsEachEntryOnce) {
    combatant->SetTag("Player");
    // Steps such as 0 to 0.2 and 20 to 20.5 stay inside one box and must not report again. At x =
    // 5 the combatant, 0.5 in radius, is clear of the boxes ending at 1 and starting at 9, so
    // coming back counts as a new entry.
    for (float x : {-5.f, 0.f, 0.2f, 5.f, 10.f, 5.f, 0.f, 5.f, 20.f, 20.5f, 25.f, 20.f})
        WalkTo(x);
    // Perk, heal, perk again (a declined offer opens again), then two portal entries.
    EXPECT_EQ(offers,
              (std::vector<VendorType>{VendorType::Perk, VendorType::Heal, VendorType::Perk}));
    EXPECT_EQ(portalEntries, 2);
}

TEST_F(BonusIslandTest, ABotTouchingVendorsOrThePortalTriggersNothing) {
    combatant->SetTag("Bot");
    for (float x : {0.f, 10.f, 20.f})
        WalkTo(x);
    EXPECT_TRUE(offers.empty());
    EXPECT_EQ(portalEntries, 0);
}

TEST_F(BonusIslandTest, WithoutCallbacksOrIslandTheFixturesStayQuiet) {
    combatant->SetTag("Player");
    // With the callbacks removed nothing could be recorded anyway; what matters is that the walk
    // finishes with each link missing.
    island->VendorOfferAction = nullptr;
    heal->bonusIsland = nullptr;
    island->NextStageAction = nullptr;
    for (float x : {0.f, 10.f, 20.f})
        WalkTo(x);
    EXPECT_TRUE(offers.empty());
    EXPECT_EQ(portalEntries, 0);
}

TEST_F(BonusIslandTest, TheArrivalPointIsTheSpawnTransformOrElseTheIsland) {
    island->transform().SetPosition({100, 0, 0});
    EXPECT_EQ(island->Spawn(), (Vec3{100, 0, 0}));
    GameObject* point = engine.CreateObject("Arrival", &island->transform());
    // The local offset is added to the island's position: 100 + 1 gives x = 101, and z = 2 comes
    // from the offset alone.
    point->transform().SetLocalPosition({1, 0, 2});
    island->spawn = &point->transform();
    EXPECT_EQ(island->Spawn(), (Vec3{101, 0, 2}));
}

TEST_F(BonusIslandTest, AVendorKeepsChangingItsTalkValueWithinZeroToEight) {
    auto controller = AnimatorControllerLoader::Parse(
        R"({"initial": "Idle", "parameters": {"Talk": "int"},
            "states": [{"name": "Idle", "length": 1, "loop": true}]})",
        "vendor_test.json");
    perk->gameObject().AddComponent<Animator>(controller);
    // A fixed seed makes the drawn values, and so the number of changes, the same on each run.
    Rng::SeedShared(7);
    engine.Step(1.0 / 60.0);
    ASSERT_NE(perk->animator(), nullptr);
    std::vector<int> seen;
    for (int frame = 0; frame < 600; ++frame) {
        engine.Step(1.0 / 60.0);
        const int talk = perk->animator()->GetInteger("Talk");
        // Stores a value only when it differs from the last one. A draw that repeats the current
        // value goes unseen, so the bound below sits well under the roughly 20 changes expected.
        if (seen.empty() || seen.back() != talk) seen.push_back(talk);
    }
    // About one change every half second over 10 s, all in range.
    EXPECT_GT(seen.size(), 8u);
    for (int v : seen) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 8);
    }
}

}  // namespace
}  // namespace ab
