/*
 * Drives NavMeshAgent through an Engine and a NavigationWorld on a small arena with one crate in
 * its middle. An agent is spawned, given a destination or moved by hand, and the engine is stepped
 * while position, velocity and path are checked. The fixture installs the mesh before each test,
 * so agents are on it as soon as they spawn. The last test builds its own engine to cover agents
 * that exist before their world or mesh, or after the world is gone.
 */
#include <gtest/gtest.h>

#include "NavTestSupport.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavigationWorld.h"

namespace ab {
namespace {

using test::Horizontal;
using test::kFrame;
using test::PositionOf;

// Centre and half extents: it covers -2 to 2 in x and z and stands 2 high on the floor.
const test::Box kCrate{{0, 1, 0}, {2, 1, 2}};
constexpr float kHalf = 10.f;         // the arena is 20 x 20
constexpr float kRadiusSlack = 0.4f;  // the agent radius 0.5 less voxel rounding
// Where the walkable floor ends: the radius and one voxel for the drop's edge inside the arena.
constexpr float kBorder = kHalf - 0.75f;

class NavMeshAgentTest : public ::testing::Test {
protected:
    void SetUp() override {
        mesh = test::Build(test::Arena(kHalf, {kCrate}));
        ASSERT_TRUE(mesh);
        ASSERT_TRUE(world.SetNavMesh(mesh));
    }
    // Steps until the agent stops walking or `seconds` pass; checks it stays on the mesh and out
    // of the crate on every frame.
    void WalkOut(NavMeshAgent* a, double seconds) {
        for (double t = 0; t < seconds && a->hasPath(); t += kFrame) {
            engine.Step(kFrame);
            const Vec3 p = PositionOf(a);
            ASSERT_FALSE(kCrate.Contains(p, kRadiusSlack)) << p.x << " " << p.z;
            ASSERT_TRUE(mesh->IsOnMesh(p)) << p.x << " " << p.z;
        }
    }

    // Declared before world, which keeps a reference to it and is destroyed first. The agents live
    // in the engine, so they briefly outlast the world.
    Engine engine;
    NavigationWorld world{engine};
    std::shared_ptr<const NavMesh> mesh;
};

TEST_F(NavMeshAgentTest, WalksAroundTheCrateToItsDestinationFacingItsWay) {
    // Starting at z = 0.3 puts the agent off the crate's centre line, so one way round is shorter
    // than the other.
    NavMeshAgent* a = test::SpawnAgent(engine, {-6, 0, 0.3f});
    ASSERT_TRUE(a->isOnNavMesh());
    ASSERT_TRUE(a->SetDestination({6, 0, 0}));
    engine.RunFrames(30);
    const Vec3 v = a->velocity();
    EXPECT_GT(glm::length(v), 2.f);
    // A dot product above 0.9 means facing within about 26 degrees of the walking direction, which
    // leaves room for turning through a bend.
    EXPECT_GT(glm::dot(a->transform().forward(), glm::normalize(v)), 0.9f);
    EXPECT_GT(a->remainingDistance(), 5.f);

    WalkOut(a, 10);
    EXPECT_FALSE(a->hasPath());
    EXPECT_LT(Horizontal(PositionOf(a), {6, 0, 0}), 0.1f);
    EXPECT_EQ(a->remainingDistance(), 0.f);
    engine.RunFrames(10);
    EXPECT_EQ(a->velocity(), Vec3(0));  // at rest, not creeping on old steering
}

TEST_F(NavMeshAgentTest, DestinationIsPlacedOnTheMesh) {
    NavMeshAgent* a = test::SpawnAgent(engine, {-6, 0, 0});
    ASSERT_TRUE(a->SetDestination({6, 8, 0}));  // high above the floor
    EXPECT_NEAR(a->destination().y, 0.f, 0.15f);
    // The stored destination is the nearest surface point, not the point asked for, so arrival is
    // measured against destination().
    ASSERT_TRUE(a->SetDestination({0.5f, 0, 0.5f}));  // inside the crate
    EXPECT_FALSE(kCrate.Contains(a->destination(), kRadiusSlack));
    WalkOut(a, 10);  // as near as the crate's side lets it
    EXPECT_FALSE(a->hasPath());
    EXPECT_LT(Horizontal(PositionOf(a), a->destination()), 0.3f);

    const Vec3 before = a->destination();
    // A refused destination changes nothing: the old one is still reported and no path starts.
    EXPECT_FALSE(a->SetDestination({60, 0, 0}));  // no surface anywhere near
    EXPECT_EQ(a->destination(), before);
    EXPECT_FALSE(a->hasPath());
}

TEST_F(NavMeshAgentTest, StopsAtItsStoppingDistance) {
    NavMeshAgent* a = test::SpawnAgent(engine, {-6, 0, 6});
    a->stoppingDistance = 2.f;
    ASSERT_TRUE(a->SetDestination({6, 0, 6}));
    WalkOut(a, 10);
    engine.RunFrames(30);
    const float left = Horizontal(PositionOf(a), {6, 0, 6});
    // The agent may come to rest up to 0.8 inside its stopping distance of 2, but no more than
    // 0.05 short of it.
    EXPECT_GT(left, 1.2f);
    EXPECT_LT(left, 2.05f);
}

TEST_F(NavMeshAgentTest, WarpMovesAtOnceAndKeepsTheAgent) {
    NavMeshAgent* a = test::SpawnAgent(engine, {-6, 0, -6});
    ASSERT_TRUE(a->SetDestination({-6, 0, 6}));
    engine.RunFrames(10);

    // Takes effect inside the call, without waiting for a frame. Velocity is cleared, but the
    // destination is kept and the walk goes on from the new place.
    ASSERT_TRUE(a->Warp({6, 0, -6}));
    EXPECT_LT(Horizontal(PositionOf(a), {6, 0, -6}), 0.01f);  // before any further frame
    EXPECT_EQ(a->velocity(), Vec3(0));
    EXPECT_TRUE(a->hasPath());  // and it still goes where it was going, from here
    WalkOut(a, 10);
    EXPECT_LT(Horizontal(PositionOf(a), {-6, 0, 6}), 0.1f);

    ASSERT_TRUE(a->Warp({0, 0, 0.5f}));  // into the crate: lands beside it
    EXPECT_FALSE(kCrate.Contains(PositionOf(a), kRadiusSlack));
    EXPECT_FALSE(a->Warp({60, 0, 0}));
    // A disabled agent refuses even a point on open floor, because it is no longer on the mesh.
    a->SetEnabled(false);
    EXPECT_FALSE(a->Warp({5, 0, 5}));
}

TEST_F(NavMeshAgentTest, DisabledAgentDoesNotMoveAndLeavesTheCrowd) {
    NavMeshAgent* a = test::SpawnAgent(engine, {-6, 0, -6});
    ASSERT_TRUE(a->SetDestination({6, 0, 6}));
    engine.RunFrames(20);
    a->SetEnabled(false);
    // Read after disabling and compared exactly later: nothing may move the agent while it is out
    // of the crowd, not even a last bit of steering.
    const Vec3 frozen = PositionOf(a);
    engine.RunFrames(120);
    EXPECT_EQ(PositionOf(a), frozen);
    EXPECT_FALSE(a->isOnNavMesh());
    EXPECT_EQ(a->velocity(), Vec3(0));
    EXPECT_EQ(world.agentsOnMesh(), 0);

    a->SetEnabled(true);  // back where it stood, without its old route
    EXPECT_TRUE(a->isOnNavMesh());
    EXPECT_FALSE(a->hasPath());
    engine.RunFrames(60);
    EXPECT_LT(Horizontal(PositionOf(a), frozen), 0.01f);
}

TEST_F(NavMeshAgentTest, SpeedZeroStopsAtOnceAndSpeedResumes) {
    NavMeshAgent* a = test::SpawnAgent(engine, {-6, 0, -6});
    ASSERT_TRUE(a->SetDestination({6, 0, -6}));
    engine.RunFrames(40);
    ASSERT_GT(glm::length(a->velocity()), 3.f);

    a->speed = 0;  // a stunned combatant
    // One frame must be enough to stop; the agent does not brake gradually. The exact comparison
    // after 120 more frames rules out drift as well.
    engine.Step(kFrame);
    EXPECT_EQ(a->velocity(), Vec3(0));
    const Vec3 held = PositionOf(a);
    engine.RunFrames(120);
    EXPECT_EQ(PositionOf(a), held);

    // No new SetDestination is needed, as zero speed holds the agent without dropping its path.
    a->speed = 5;
    WalkOut(a, 10);
    EXPECT_LT(Horizontal(PositionOf(a), {6, 0, -6}), 0.1f);
}

// Covers two ways to move an agent by hand. Setting the transform is noticed in the next engine
// step, while NavMeshAgent::Move acts inside the call; both must end on the mesh.
TEST_F(NavMeshAgentTest, HandMovesAreFollowedAlongTheSurface) {
    struct Case {
        const char* name;
        Vec3 start;
        Vec3 offset;
        bool byMove;  // NavMeshAgent::Move instead of setting the transform
        Vec3 expected;
        float tolerance;
    };
    // The expected points follow from the agent radius. The crate's side is at x = -2, so the
    // agent's centre stops at -2.5; the border is at 10 - 0.75 = 9.25. Sliding from (-3, 0) by
    // (1.5, 1.5) loses the part of x that runs into the crate but keeps all of z, giving (-2.5,
    // 1.5). The long jump of 12 is not walked but lands on its target, and one that ends off the
    // arena lands at the nearest border.
    const Case cases[] = {
        {"a joystick step", {-6, 0, 6}, {0.1f, 0, 0}, false, {-5.9f, 0, 6}, 0.01f},
        {"into the crate stops at its side",
         {-3, 0, 0.5f},
         {3, 0, 0},
         false,
         {-2.5f, 0, 0.5f},
         0.15f},
        {"into the crate slides along it",
         {-3, 0, 0},
         {1.5f, 0, 1.5f},
         false,
         {-2.5f, 0, 1.5f},
         0.15f},
        {"off the arena stops at its border",
         {8, 0, 0},
         {2.5f, 0, 0},
         false,
         {kBorder, 0, 0},
         0.15f},
        {"a jump beyond slide range lands at the point",
         {-6, 0, -6},
         {12, 0, 0},
         false,
         {6, 0, -6},
         0.01f},
        {"a jump off the arena lands at the border",
         {-6, 0, -6},
         {0, 0, -8},
         false,
         {-6, 0, -kBorder},
         0.15f},
        {"Move into the crate stops at its side",
         {-3, 0, 0.5f},
         {3, 0, 0},
         true,
         {-2.5f, 0, 0.5f},
         0.15f},
        {"Move off the arena stops at its border",
         {8, 0, 0},
         {2.5f, 0, 0},
         true,
         {kBorder, 0, 0},
         0.15f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshAgent* a = test::SpawnAgent(engine, c.start, c.name);
        if (c.byMove) {
            a->Move(c.offset);
        } else {
            a->transform().SetPosition(PositionOf(a) + c.offset);
            // The step lets the agent take up the changed transform and correct it to the surface.
            engine.Step(kFrame);
        }
        const Vec3 p = PositionOf(a);
        EXPECT_NEAR(p.x, c.expected.x, c.tolerance);
        EXPECT_NEAR(p.z, c.expected.z, c.tolerance);
        EXPECT_TRUE(mesh->IsOnMesh(p));
        // Several cases start from the same spot, so an agent left over from the previous one
        // could push the new one aside.
        engine.Destroy(&a->gameObject());
        engine.Step(kFrame);
    }
}

TEST_F(NavMeshAgentTest, KeepsWalkingWhenPushedAside) {
    NavMeshAgent* a = test::SpawnAgent(engine, {-6, 0, -6});
    ASSERT_TRUE(a->SetDestination({6, 0, -6}));
    for (int push = 0; push < 5; ++push) {
        engine.RunFrames(10);
        // Each shove moves the agent 1.2 sideways off its route. The destination is not set again,
        // so it has to find its way back to it by itself.
        a->transform().SetPosition(PositionOf(a) + Vec3{0, 0, 1.2f});  // a knock-back
    }
    WalkOut(a, 10);
    EXPECT_LT(Horizontal(PositionOf(a), {6, 0, -6}), 0.1f);
}

// Follows agents through a missing world, a world without a mesh, a working one and a destroyed
// one. It needs its own engine because the fixture already has a world with a mesh.
TEST(NavMeshAgentWorld, AgentsWaitForAMeshAndAWorld) {
    Engine engine;
    NavMeshAgent* lonely = nullptr;
    {
        // Lives for this block alone, so it captures just the message logged while the agent is
        // spawned.
        LogCapture log;
        lonely = test::SpawnAgent(engine, {0, 0, 0}, "lonely");
        EXPECT_TRUE(log.Contains("no NavigationWorld"));
    }
    EXPECT_FALSE(lonely->isOnNavMesh());
    EXPECT_FALSE(lonely->SetDestination({1, 0, 1}));

    auto world = std::make_unique<NavigationWorld>(engine);
    // Constructing the world registers it as the engine's service, which is how agents spawned
    // later find it.
    EXPECT_EQ(engine.Service<NavigationWorld>(), world.get());
    NavMeshAgent* early = test::SpawnAgent(engine, {-6, 0, 0}, "early");
    EXPECT_FALSE(early->isOnNavMesh());
    EXPECT_FALSE(early->SetDestination({6, 0, 0}));
    engine.RunFrames(5);
    EXPECT_EQ(PositionOf(early), Vec3(-6, 0, 0));

    // Agents that were waiting are placed on the mesh within this call, so the checks below need
    // no engine step.
    world->SetNavMesh(test::Build(test::Arena(kHalf)));
    EXPECT_TRUE(early->isOnNavMesh());
    EXPECT_TRUE(early->SetDestination({6, 0, 0}));

    world.reset();  // agents outliving their world simply stop
    EXPECT_EQ(engine.Service<NavigationWorld>(), nullptr);
    EXPECT_FALSE(early->isOnNavMesh());
    EXPECT_FALSE(early->SetDestination({6, 0, 0}));
    // Has no check after it: the point is that frames still run while the agents have no world
    // behind them.
    engine.RunFrames(5);
}

}  // namespace
}  // namespace ab
