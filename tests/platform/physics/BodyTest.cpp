#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "platform/physics/BodySolver.h"
#include "platform/physics/ShapeDistance.h"

namespace ab {
namespace {

class BodyTest : public test::PhysicsFixture {};

TEST_F(BodyTest, AForceOverOneStepChangesVelocityByForceTimesStepOverMass) {
    struct Case {
        float mass;
        Vec3 force;
        bool freezeY;
    };
    const Case cases[] = {
        {1.f, {600, 0, 0}, true},     // a push-back
        {70.f, {0, 0, -1000}, true},  // a dash of a heavier combatant
        {0.5f, {30, 40, 0}, false},   // free to leave the ground
    };
    for (const Case& c : cases) {
        Rigidbody* body = Character("hero", {0, 0, 0});
        body->mass = c.mass;
        body->freezePositionY = c.freezeY;
        body->AddForce(c.force * 0.25f);
        body->AddForce(c.force * 0.75f);  // forces of one step add up
        Steps(1);
        const Vec3 expected = c.force * (0.02f / c.mass);
        EXPECT_NEAR(glm::length(body->velocity - expected), 0.f, 1e-4f) << "mass " << c.mass;
        EXPECT_NEAR(glm::length(body->transform().position() - expected * 0.02f), 0.f, 1e-5f);
        Steps(3);
        EXPECT_NEAR(glm::length(body->velocity - expected), 0.f, 1e-4f)
            << "a force acts for one step only; without drag the speed stays";
        engine.Destroy(&body->gameObject());
        Steps(1);
    }
}

TEST_F(BodyTest, DragMakesAPushBackDieOut) {
    Rigidbody* body = Character("hero", {0, 0, 0});
    body->drag = 5.f;
    body->AddForce({500, 0, 0});  // 10 m/s
    Steps(1);
    float last = body->velocity.x;
    EXPECT_NEAR(last, 10.f, 1e-4f);
    for (int i = 0; i < 99; ++i) {
        Steps(1);
        EXPECT_LT(body->velocity.x, last);
        last = body->velocity.x;
    }
    EXPECT_LT(last, 1e-3f);
    // v shrinks by 1 / (1 + 5 × 0.02) a step: the whole slide is 0.2 m × 11 at most.
    EXPECT_GT(body->transform().position().x, 2.1f);
    EXPECT_LT(body->transform().position().x, 2.2f);
}

TEST_F(BodyTest, KinematicBodiesIgnoreForcesAndStayWhereGameCodePutsThem) {
    Rigidbody* body = Character("hero", {0, 0, 0}, true);
    body->AddForce({600, 0, 0});
    Steps(2);
    EXPECT_EQ(body->velocity, Vec3{0});
    body->transform().SetPosition({3, 0, 0});
    Steps(2);
    EXPECT_EQ(body->transform().position(), (Vec3{3, 0, 0}));

    // The push-back pattern: released, pushed, caught again 0.2 s later.
    body->SetKinematic(false);
    body->AddForce({600, 0, 0});
    Steps(10);
    EXPECT_GT(body->transform().position().x, 3.f + 12.f * 0.2f - 0.01f);
    body->SetKinematic(true);
    EXPECT_EQ(body->velocity, Vec3{0}) << "becoming kinematic stops the body";
    const Vec3 stoppedAt = body->transform().position();
    body->SetKinematic(false);
    Steps(5);
    EXPECT_EQ(body->transform().position(), stoppedAt) << "no leftover push";
}

TEST_F(BodyTest, AFrozenBodyKeepsItsHeight) {
    Rigidbody* body = Character("hero", {0, 0, 0});
    body->AddForce({600, 900, 0});
    Steps(5);
    EXPECT_EQ(body->transform().position().y, 0.f);
    EXPECT_EQ(body->velocity.y, 0.f);
    EXPECT_GT(body->transform().position().x, 0.5f);
}

// The wall's near face is at x = 2.9 (or the turned wall's face through that point).
struct WallCase {
    const char* what;
    float force;       // N along +x, on a body of 1 kg, for one step
    float thickness;   // m
    float yawDegrees;  // the wall's turn
    bool pushEveryStep;
};

void PrintTo(const WallCase& c, std::ostream* os) {
    *os << c.what;
}

class WallTest : public test::PhysicsFixture, public ::testing::WithParamInterface<WallCase> {};

TEST_P(WallTest, ABodyPushedAtAWallStopsAtItAndNeverPassesThrough) {
    const WallCase& c = GetParam();
    // Centred so that its near face crosses (2.9, y, 0) whatever the turn.
    const Quat turn = Mathf::YawDegrees(c.yawDegrees);
    const Vec3 normal = turn * Vec3{-1, 0, 0};
    const Vec3 center = Vec3{2.9f, 1.5f, 0} - normal * (c.thickness * 0.5f);
    BoxCollider* wall = Box("wall", center, {c.thickness, 3, 40}, Layers::kWalls, c.yawDegrees);
    Rigidbody* body = Character("hero", {0, 0, 0});
    auto* capsule = body->GetComponent<CapsuleCollider>();

    // Through means behind the wall's mid-plane while level with the wall (a body that slid
    // off the wall's end may go on past its plane).
    auto throughWall = [&] {
        const Vec3 d = body->transform().position() - center;
        return glm::dot(d, normal) <= 0.f && std::abs(glm::dot(d, turn * Vec3{0, 0, 1})) < 20.f;
    };
    body->AddForce({c.force, 0, 0});
    for (int i = 0; i < 100; ++i) {
        if (c.pushEveryStep) body->AddForce({c.force, 0, 0});
        Steps(1);
        ASSERT_FALSE(throughWall()) << c.what << ": through the wall at step " << i;
        ASSERT_GE(ShapeDistance::Between(capsule->worldShape(), wall->worldShape()).distance, 0.f)
            << c.what << ": inside the wall at step " << i;
    }
    if (c.yawDegrees == 0.f) {  // a turned wall lets the body slide off its end
        EXPECT_LE(glm::dot(body->velocity, -normal), 1e-4f) << c.what << ": no speed into it";
        const float gap =
            ShapeDistance::Between(capsule->worldShape(), wall->worldShape()).distance;
        EXPECT_LE(gap, BodySolver::kSkin) << c.what << ": stops at the wall, not before it";
    } else {
        const float along = glm::dot(body->transform().position() - center, turn * Vec3{0, 0, 1});
        EXPECT_GT(std::abs(along), 1.f) << c.what << ": slides along the wall";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pushes, WallTest,
    ::testing::Values(WallCase{"push-back", 600.f, 0.5f, 0.f, false},
                      WallCase{"dash", 5000.f, 0.5f, 0.f, false},
                      WallCase{"huge force, thin wall", 1e9f, 0.05f, 0.f, false},
                      WallCase{"huge force, no thickness", 1e12f, 0.f, 0.f, false},
                      WallCase{"steady shove", 2000.f, 0.2f, 0.f, true},
                      WallCase{"turned wall: slides along it", 3000.f, 0.3f, 35.f, false},
                      WallCase{"turned wall, huge force", 1e9f, 0.1f, -60.f, true}));

TEST_F(BodyTest, ABodyPlacedIntoAWallIsPushedOutOnItsOwnSide) {
    Box("wall", {3, 1.5f, 0}, {0.4f, 3, 10});                 // x from 2.8 to 3.2
    Rigidbody* body = Character("hero", {2.6f, 0, 0}, true);  // its surface reaches 3.1
    body->SetKinematic(false);
    Steps(1);
    EXPECT_LE(body->transform().position().x, 2.3f + 1e-4f);
    EXPECT_GT(body->transform().position().x, 2.3f - BodySolver::kSkin);
}

TEST_F(BodyTest, BodiesAreBlockedOnlyByLayersOfTheirMask) {
    Box("low fence", {2, 0.5f, 0}, {0.2f, 1, 10}, Layers::kGround);
    Box("wall", {6, 1.5f, 0}, {0.2f, 3, 10});
    Sphere("rune", {4, 0.5f, 0}, 0.5f, Layers::kRune)->isTrigger = true;  // never blocks
    Rigidbody* body = Character("hero", {0, 0, 0});
    body->collisionMask = Layers::Mask({"Walls"});
    body->AddForce({2000, 0, 0});
    Steps(50);
    EXPECT_NEAR(body->transform().position().x, 6.f - 0.1f - 0.5f, BodySolver::kSkin);
}

}  // namespace
}  // namespace ab
