#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "NavTestSupport.h"
#include "platform/core/WorkerPool.h"
#include "platform/navigation/NavigationWorld.h"

namespace ab {
namespace {

using test::Horizontal;
using test::kFrame;
using test::PositionOf;

// A 40 x 40 floor with a serpentine of walls: crossing it takes far more search steps than a new
// route's first stretch gets, so the rest of the route has to come through the path queue.
NavMeshGeometry Serpentine() {
    std::vector<test::Box> walls;
    NavMeshGeometry g = test::Arena(20);
    for (int i = 0; i < 7; ++i) {
        const float z = -15.f + 5.f * static_cast<float>(i);
        const float x = i % 2 == 0 ? -3.f : 3.f;  // the gap on alternating sides
        g.AddObstacleBox({x, 1, z}, {17, 1, 0.3f});
    }
    return g;
}

// Positions of every agent after every frame of a crowded fight-like scene: agents in crossing
// trips through the serpentine's gaps, some at rest to be pushed, one the focus, a far one.
std::vector<Vec3> CrowdedRun(WorkerPool& pool, int frames) {
    Engine engine;
    NavigationWorld world(engine);
    world.SetWorkers(&pool);
    world.SetNavMesh(test::Build(Serpentine()));
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 24; ++i) {
        const float x = -12.f + static_cast<float>(i % 8) * 3.f;
        const float z = i < 8 ? -18.f : (i < 16 ? -7.5f : 18.f);
        agents.push_back(test::SpawnAgent(engine, {x, 0, z}, "a" + std::to_string(i)));
        if (i % 5 != 4) agents.back()->SetDestination({-x * 0.5f, 0, -z});
    }
    agents[0]->detailFocus = true;
    std::vector<Vec3> out;
    for (int f = 0; f < frames; ++f) {
        if (f == frames / 2)  // new goals mid-way, as bots pick new targets
            for (size_t i = 0; i < agents.size(); i += 3)
                agents[i]->SetDestination(PositionOf(agents[(i + 7) % agents.size()]));
        engine.Step(kFrame);
        for (const NavMeshAgent* a : agents)
            out.push_back(PositionOf(a));
    }
    return out;
}

// The per-agent phases run on however many threads the pool has: every thread count gives the
// same positions to the last bit, frame by frame.
TEST(Crowd, EveryThreadCountMovesTheCrowdTheSame) {
    WorkerPool serial(1);
    const std::vector<Vec3> expected = CrowdedRun(serial, 240);
    for (const int threads : {2, 4, 8}) {
        SCOPED_TRACE(threads);
        WorkerPool pool(threads);
        const std::vector<Vec3> got = CrowdedRun(pool, 240);
        ASSERT_EQ(got.size(), expected.size());
        size_t first = got.size();
        for (size_t i = 0; i < got.size() && first == got.size(); ++i)
            if (got[i] != expected[i]) first = i;
        EXPECT_EQ(first, got.size())
            << "differs first at frame " << first / 24 << ", agent " << first % 24;
    }
}

TEST(Crowd, ALongRouteIsWalkedToItsEnd) {
    Engine engine;
    NavigationWorld world(engine);
    const auto mesh = test::Build(Serpentine());
    world.SetNavMesh(mesh);
    NavMeshAgent* a = test::SpawnAgent(engine, {10, 0, -18});
    ASSERT_TRUE(a->SetDestination({-10, 0, 18}));
    engine.Step(kFrame);
    EXPECT_GT(a->remainingDistance(), 150.f) << "the whole way, not a first stretch";
    engine.RunFor(60, kFrame, [&] { return !a->hasPath(); });  // about 220 units at 5 units/s
    EXPECT_FALSE(a->hasPath());
    EXPECT_LT(Horizontal(PositionOf(a), {-10, 0, 18}), 0.1f);
}

TEST(Crowd, AnUnreachableDestinationIsApproachedAsNearAsTheMeshAllows) {
    Engine engine;
    NavigationWorld world(engine);
    NavMeshGeometry g;
    g.AddFloorRect(-10, -10, 0, 10);
    g.AddFloorRect(4, -10, 10, 10);  // an island beyond a 4-unit gap
    world.SetNavMesh(test::Build(g));
    NavMeshAgent* a = test::SpawnAgent(engine, {-8, 0, 5});
    ASSERT_TRUE(a->SetDestination({7, 0, 0}));
    engine.RunFor(10, kFrame, [&] { return !a->hasPath(); });
    EXPECT_FALSE(a->hasPath()) << "it stops at the edge instead of trying on";
    const Vec3 at = PositionOf(a);
    EXPECT_GT(at.x, -1.5f) << at.x;  // at the edge facing the island
    EXPECT_LT(std::abs(at.z), 1.5f) << at.z;
}

// Two agents put on one point step apart, at rest or not.
TEST(Crowd, AgentsOnOnePointStepApart) {
    for (const bool walking : {false, true}) {
        SCOPED_TRACE(walking);
        Engine engine;
        NavigationWorld world(engine);
        world.SetNavMesh(test::Build(test::Arena(10)));
        NavMeshAgent* a = test::SpawnAgent(engine, {0, 0, 0}, "a");
        NavMeshAgent* b = test::SpawnAgent(engine, {0, 0, 0}, "b");
        if (walking) {
            a->SetDestination({0, 0, 8});
            b->SetDestination({0, 0, 8});
        }
        engine.RunFrames(30);
        EXPECT_GT(Horizontal(PositionOf(a), PositionOf(b)), 0.5f);
    }
}

}  // namespace
}  // namespace ab
