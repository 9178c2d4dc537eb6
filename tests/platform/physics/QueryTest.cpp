/*
 * Runs sphere, capsule and ray queries on small hand-placed scenes and checks which colliders are
 * found, in what order and at what distance. Scenes are built through the fixture and results are
 * compared by object name, so the expected lists also fix the order. Several tests change a
 * collider and query again without a step, because a query must see the change at once. The last
 * test uses a bare engine, to show that colliders and bodies also work with no physics world.
 */
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "platform/scene/Ref.h"

namespace ab {
namespace {

using Names = std::vector<std::string>;

class QueryTest : public test::PhysicsFixture {};

TEST_F(QueryTest, OverlapsListCollidersInCreationOrderFilteredByLayer) {
    // Created in this order, enabled in another: the order stays the creation order.
    Box("wall", {1, 1, 0}, {1, 2, 4});
    BoxCollider* chest = Box("chest", {-1, 0.5f, 0}, {1, 1, 1}, Layers::kChest);
    // Goes off before the hero and the rune exist and comes back after them, so a list kept in
    // enabling order would put the chest last.
    chest->SetEnabled(false);
    Character("hero", {0, 0, 1}, true);
    Sphere("rune", {0, 0.5f, -1}, 0.4f, Layers::kRune)->isTrigger = true;
    // Its near face is at x = 19.5, far outside the query sphere, which ends at x = 2; it must be
    // missing from every result.
    Box("far wall", {20, 1, 0}, {1, 2, 4});
    chest->SetEnabled(true);

    struct Case {
        LayerMask mask;
        QueryTriggers triggers;
        Names expected;
    };
    // The rune is the one trigger here, so its layer with triggers ignored gives nothing, while a
    // zero mask matches no layer at all.
    const Case cases[] = {
        {Layers::kAll, QueryTriggers::Collide, {"wall", "chest", "hero", "rune"}},
        {Layers::Mask({"Character", "Chest"}), QueryTriggers::Collide, {"chest", "hero"}},
        {Layers::Mask({"Walls"}), QueryTriggers::Collide, {"wall"}},
        {Layers::Mask({"Rune"}), QueryTriggers::Ignore, {}},
        {Layers::kAll, QueryTriggers::Ignore, {"wall", "chest", "hero"}},
        {0, QueryTriggers::Collide, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NamesOf(world.OverlapSphere({0, 1, 0}, 2.f, c.mask, c.triggers)), c.expected)
            << "mask " << c.mask;
    }
    std::vector<Collider*> out{nullptr, nullptr};  // reused: cleared before filling
    EXPECT_EQ(world.OverlapSphere({0, 1, 0}, 2.f, Layers::kAll, out), 4u);
    EXPECT_EQ(NamesOf(out), (Names{"wall", "chest", "hero", "rune"}));

    // A layer change counts at once for a collider that did not move, before a step and after.
    const LayerMask chests = Layers::Mask({"Chest"});
    chest->gameObject().SetLayer(Layers::kWalls);
    EXPECT_EQ(NamesOf(world.OverlapSphere({0, 1, 0}, 2.f, chests)), Names{});
    // The chest has not moved, so this step gives no other reason to refresh it; its new layer
    // must hold on both sides of the step.
    Steps(1);
    EXPECT_EQ(NamesOf(world.OverlapSphere({0, 1, 0}, 2.f, Layers::Mask({"Walls"}))),
              (Names{"wall", "chest"}));
    chest->gameObject().SetLayer(Layers::kChest);
    EXPECT_EQ(NamesOf(world.OverlapSphere({0, 1, 0}, 2.f, chests)), Names{"chest"});
}

// All the spheres share one place and size, so the enabled and active states alone decide which
// are found.
TEST_F(QueryTest, DisabledInactiveAndDestroyedCollidersAreNeverFound) {
    SphereCollider* disabled = Sphere("disabled", {0, 0, 0}, 1.f);
    SphereCollider* inactive = Sphere("inactive", {0, 0, 0}, 1.f);
    SphereCollider* destroyed = Sphere("destroyed", {0, 0, 0}, 1.f);
    GameObject* pool = Object("pool", {0, 0, 0});
    Object("pooled", {0, 0, 0}, 0, &pool->transform())->AddComponent<SphereCollider>(1.f);
    Sphere("kept", {0, 0, 0}, 1.f);
    // Switches off the child through its parent: "pooled" itself is never touched, yet it must
    // drop out of the results.
    pool->SetActive(false);
    EXPECT_EQ(NamesOf(world.OverlapSphere({0, 0, 0}, 1.f)),
              (Names{"disabled", "inactive", "destroyed", "kept"}));

    disabled->SetEnabled(false);
    inactive->gameObject().SetActive(false);
    engine.Destroy(&destroyed->gameObject());
    EXPECT_EQ(NamesOf(world.OverlapSphere({0, 0, 0}, 1.f)), (Names{"destroyed", "kept"}))
        << "destruction waits for the end of the frame";
    Steps(1);
    EXPECT_EQ(NamesOf(world.OverlapSphere({0, 0, 0}, 1.f)), (Names{"kept"}));
    // The ray enters the unit sphere at x = -1. Any collider wrongly left behind would share that
    // place and add a second hit.
    EXPECT_TRUE(world.RaycastAll({-5, 0, 0}, {1, 0, 0}).size() == 1u);

    disabled->SetEnabled(true);
    pool->SetActive(true);
    // Coming back restores the old place in the order: "pooled" was created before "kept", so it
    // is listed first although it was enabled later.
    EXPECT_EQ(NamesOf(world.OverlapSphere({0, 0, 0}, 1.f)), (Names{"disabled", "pooled", "kept"}));
    // The count covers colliders in use, not those that exist: "inactive" is still alive but
    // switched off, and is not counted.
    EXPECT_EQ(world.colliderCount(), 3u);
}

TEST_F(QueryTest, SphereAndCapsuleOverlapsFollowTheExactShapes) {
    // A box turned 45°: its bounds reach (1.41, 1.41), its corner region is empty.
    Box("turned", {0, 1, 0}, {2, 2, 2}, Layers::kWalls, 45.f);
    Character("hero", {6, 0, 0}, true);
    struct Case {
        const char* what;
        Vec3 a, b;
        float radius;
        Names expected;
    };
    // Equal ends make the capsule a ball. The turned box has a face at distance 1 along the
    // diagonal: (1.2, 1.2) is 1.70 out, a gap of 0.70 against radius 0.2, while (1, 1) is 1.41
    // out, a gap of 0.414 against 0.42. The hero's side is at x = 5.5: 4.9 + 0.55 = 5.45 falls
    // short and 4.9 + 0.65 = 5.55 reaches it. His head ends at y = 2, between 2.2 - 0.1 and 2.05 -
    // 0.1.
    const Case cases[] = {
        {"inside the box's bounds, off its turned corner",
         {1.2f, 1, 1.2f},
         {1.2f, 1, 1.2f},
         0.2f,
         {}},
        {"touching the turned face", {1.f, 1, 1.f}, {1.f, 1, 1.f}, 0.42f, {"turned"}},
        {"horizontal capsule reaching both", {0, 1, 0}, {5, 1, 0}, 0.6f, {"turned", "hero"}},
        {"capsule end just short of the character", {3, 1, 0}, {4.9f, 1, 0}, 0.55f, {}},
        {"capsule end just into the character", {3, 1, 0}, {4.9f, 1, 0}, 0.65f, {"hero"}},
        {"capsule above the character's head", {6, 2.2f, -2}, {6, 2.2f, 2}, 0.1f, {}},
        {"capsule across the character's head", {6, 2.05f, -2}, {6, 2.05f, 2}, 0.1f, {"hero"}},
        {"slanted capsule past the box edge", {2.2f, 0, -1}, {2.2f, 2, 1}, 0.3f, {}},
        {"slanted capsule through the box", {0.5f, 0, -1}, {0.5f, 2, 1}, 0.1f, {"turned"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NamesOf(world.OverlapCapsule(c.a, c.b, c.radius)), c.expected) << c.what;
}

TEST_F(QueryTest, RayHitsAreSortedByDistanceTiesByCreationAndLimitedByDistance) {
    // Created before the near wall, so that creation order and distance order disagree.
    Box("far wall", {10, 1, 0}, {1, 2, 4});
    Box("near wall", {4, 1, 0}, {1, 2, 4});
    SphereCollider* twinA = Sphere("twin a", {7, 1, 1}, 0.5f);
    Sphere("twin b", {7, 1, -1}, 0.5f);
    // Moved onto the ray after creation. Twin b stays 1 to the side with radius 0.5, so the ray
    // misses it.
    twinA->transform().SetPosition({7, 1, 0});
    Sphere("twin c", {7, 1, 0}, 0.5f);  // the same place as twin a, created later
    Character("behind", {-3, 0, 0}, true);

    // The direction has length 2, yet the distances below are in world units: the near face is at
    // 4 - 0.5 = 3.5, not 1.75.
    auto hits = world.RaycastAll({0, 1, 0}, {2, 0, 0});  // any length of direction
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "near wall");
    EXPECT_NEAR(hits[0].distance, 3.5f, 1e-5f);
    EXPECT_NEAR(hits[0].point.x, 3.5f, 1e-5f);
    EXPECT_NEAR(hits[0].normal.x, -1.f, 1e-5f);
    EXPECT_EQ(hits[1].collider->gameObject().name(), "twin a");
    EXPECT_EQ(hits[2].collider->gameObject().name(), "twin c");
    EXPECT_NEAR(hits[2].distance, 6.5f, 1e-5f);
    EXPECT_EQ(hits[3].collider->gameObject().name(), "far wall");

    // Surfaces along the ray lie at 3.5 (near wall), 6.5 (both twins) and 9.5 (far wall). A limit
    // of 6.4 leaves one hit, and 6.5 takes in both twins.
    EXPECT_EQ(world.RaycastAll({0, 1, 0}, {1, 0, 0}, 6.4f).size(), 1u);
    EXPECT_EQ(world.RaycastAll({0, 1, 0}, {1, 0, 0}, 6.5f).size(), 3u) << "the limit is inclusive";
    EXPECT_EQ(world.RaycastAll({0, 1, 0}, {1, 0, 0}, 100.f, Layers::Mask({"Walls"})).size(), 2u);
    // A zero direction cannot be normalised; it must give no hits.
    EXPECT_TRUE(world.RaycastAll({0, 1, 0}, {0, 0, 0}).empty());

    auto first = world.Raycast({0, 1, 0}, {-1, 0, 0});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->collider->gameObject().name(), "behind");
    // The capsule stands at x = -3 with radius 0.5, so its surface is 2.5 from the origin.
    EXPECT_NEAR(first->distance, 2.5f, 1e-5f);
    EXPECT_FALSE(world.Raycast({0, 1, 0}, {0, 0, 1}));

    auto inside = world.Raycast({4, 1, 0}, {1, 0, 0}, 0.1f);
    ASSERT_TRUE(inside) << "a ray starting inside a collider meets it at once";
    // Compared exactly: a start inside reports zero and the origin itself, not the face where the
    // ray would leave.
    EXPECT_EQ(inside->distance, 0.f);
    EXPECT_EQ(inside->point, (Vec3{4, 1, 0}));
}

TEST_F(QueryTest, RaysMeetTurnedBoxesAndCapsuleSides) {
    Box("diamond", {0, 1, 5}, {2, 2, 2}, Layers::kWalls, 45.f);
    Character("hero", {5, 0, 0}, true);
    auto diamond = world.Raycast({0, 1, 0}, {0, 0, 1});
    ASSERT_TRUE(diamond);
    EXPECT_NEAR(diamond->distance, 5.f - std::sqrt(2.f), 1e-4f) << "the turned corner faces us";
    // At y = 1.5 the straight side ends and the round top begins, so the radius there is still the
    // full 0.5: from z = -3 to -0.5 is 2.5.
    auto side = world.Raycast({5, 1.5f, -3}, {0, 0, 1});
    ASSERT_TRUE(side);
    EXPECT_NEAR(side->distance, 2.5f, 1e-4f);
    EXPECT_NEAR(side->normal.z, -1.f, 1e-4f);
    auto top = world.Raycast({5, 5, 0.3f}, {0, -1, 0});
    ASSERT_TRUE(top);
    // The top is a ball of radius 0.5 centred at y = 1.5. At 0.3 off the axis its surface is 0.4
    // higher, at y = 1.9, so the ray from y = 5 travels 3.1.
    EXPECT_NEAR(top->distance, 3.f + 0.5f - std::sqrt(0.25f - 0.09f), 1e-4f) << "the round top";
}

TEST_F(QueryTest, BoundsFollowTheTransformAndClosestPointClampsToThem) {
    GameObject* parent = Object("arena", {10, 0, 0});
    parent->transform().SetLocalScale({2, 1, 2});
    GameObject* o = Object("hero", {0, 0, 0}, Layers::kCharacter, &parent->transform());
    // The parent's scale also stretches the offset: 10 + 1 * 2 = 12.
    o->transform().SetLocalPosition({1, 0, 0});  // at x = 12 in the world
    auto* capsule = o->AddComponent<CapsuleCollider>(0.5f, 2.f, Vec3{0, 1, 0});
    const Bounds b = capsule->bounds();
    EXPECT_NEAR(b.center.x, 12.f, 1e-5f);
    EXPECT_NEAR(b.center.y, 1.f, 1e-5f);
    EXPECT_NEAR(b.extents.x, 1.f, 1e-5f) << "radius 0.5 scaled by 2";
    EXPECT_NEAR(b.extents.y, 1.f, 1e-5f) << "height kept: the y scale is 1";

    struct Case {
        Vec3 point, expected;
    };
    // The bounds are x 11 to 13, y 0 to 2 and z -1 to 1. Each axis is clamped on its own, so the
    // answer can be a corner of the bounds that the round capsule does not reach.
    const Case cases[] = {
        {{12, 1, 0}, {12, 1, 0}},         // inside: itself
        {{0, 1, 0}, {11, 1, 0}},          // left of it: on the -x face
        {{20, 5, -9}, {13, 2, -1}},       // off a corner: the corner
        {{12.5f, -3, 0}, {12.5f, 0, 0}},  // below: straight up to the bottom face
    };
    for (const Case& c : cases) {
        const Vec3 p = capsule->ClosestPoint(c.point);
        EXPECT_NEAR(glm::length(p - c.expected), 0.f, 1e-5f)
            << c.point.x << "," << c.point.y << "," << c.point.z;
    }
    BoxCollider* turned = Box("turned", {0, 1, 0}, {2, 2, 2}, Layers::kWalls, 45.f);
    // A half size of 1 turned by 45° reaches cos 45° + sin 45° = 1.41 along x and z; turning about
    // y leaves the height alone.
    EXPECT_NEAR(turned->bounds().extents.x, std::sqrt(2.f), 1e-5f);
    EXPECT_NEAR(turned->bounds().extents.z, std::sqrt(2.f), 1e-5f);
    EXPECT_NEAR(turned->bounds().extents.y, 1.f, 1e-5f);
}

TEST_F(QueryTest, MovedCollidersAreSeenAtTheirNewPlace) {
    BoxCollider* crate = Box("crate", {0, 0, 0}, {1, 1, 1});
    Rigidbody* hero = Character("hero", {0, 0, 0}, true);
    crate->transform().SetPosition({5, 0, 0});  // outside a frame: read at once
    hero->transform().SetPosition({-5, 0, 0});
    // Both colliders were created here, so an empty result shows that neither is still looked up
    // at its old place.
    EXPECT_TRUE(world.OverlapSphere({0, 0.5f, 0}, 1.f).empty());
    EXPECT_EQ(NamesOf(world.OverlapSphere({5, 0, 0}, 1.f)), (Names{"crate"}));

    // Inside a step, a body's collider changed by game code is seen by the next query at once:
    // moved, grown, or carried by its parent.
    GameObject* carrier = Object("carrier", {0, 0, 0});
    // The carrier stands at the origin, so the hero remains at x = -5 until the carrier itself
    // moves.
    hero->transform().SetParent(&carrier->transform());
    struct Changer : Component {
        Rigidbody* hero = nullptr;
        const PhysicsWorld* world = nullptr;
        std::vector<size_t> seen;
        // Runs inside the step and queries after each change with a ball of radius 0.1, so a stale
        // position or size shows up as a wrong count.
        void FixedUpdate() override {
            auto* capsule = hero->GetComponent<CapsuleCollider>();
            auto count = [&](const Vec3& c) {
                seen.push_back(world->OverlapSphere(c, 0.1f, Layers::Mask({"Character"})).size());
            };
            count({-5, 1, 0});  // where it stands: found
            hero->transform().SetPosition({20, 0, 0});
            count({20, 1, 0});
            capsule->SetRadius(2.f);
            // The grown capsule reaches x = 20 + 2 = 22 and covers the probe; with the old radius
            // it would end at 20.5.
            count({21.8f, 1, 0});
            // Moves the parent only, which takes the hero to z = 10 without a call on his own
            // transform.
            hero->transform().parent()->SetLocalPosition({0, 0, 10});
            count({20, 1, 10});
            count({20, 1, 0});  // no longer there
        }
    };
    auto* changer = Object("changer", {0, 0, 0})->AddComponent<Changer>();
    // Both pointers must be set before the step, since FixedUpdate uses them without a check.
    changer->hero = hero;
    changer->world = &world;
    Steps(1);
    EXPECT_EQ(changer->seen, (std::vector<size_t>{1, 1, 1, 1, 0}));
}

TEST(PhysicsWithoutWorld, CollidersAndBodiesDoNothingButKeepTheirBounds) {
    // No PhysicsWorld is created for this engine, so the force has nothing to act through and the
    // zone stays where it is.
    Engine engine;
    GameObject* zone = engine.CreateObject("zone");
    zone->transform().SetLocalScale({0.5f, 1, 0.5f});
    auto* safe = zone->AddComponent<SphereCollider>(20.f);
    auto* body = zone->AddComponent<Rigidbody>();
    body->AddForce({100, 0, 0});
    engine.RunFrames(5);
    EXPECT_EQ(zone->transform().position(), (Vec3{0}));
    // The scales are 0.5, 1 and 0.5; a sphere stays round, so the radius is 20 * 1 = 20 on x too.
    EXPECT_NEAR(safe->bounds().extents.x, 20.f, 1e-5f) << "the largest scale axis counts";
    // Disabling, destroying and stepping must also get by without a world to leave.
    safe->SetEnabled(false);
    engine.Destroy(zone);
    engine.Step(0.02);
}

}  // namespace
}  // namespace ab
