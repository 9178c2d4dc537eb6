/*
 * Runs NavigationWorld inside a real Engine and checks how it steers a crowd: getting through a
 * gap, repeating a run, sharing limited slots, saving work on distant or resting agents, and
 * changing or losing its mesh. The engine is built before the world, so the world is destroyed
 * first. A mesh is set before agents are spawned, because destinations are given with no frame in
 * between. From then on the engine's frames move the agents, and the tests read positions and the
 * world's counters between frames.
 */
#include <vector>

#include <gtest/gtest.h>

#include "NavTestSupport.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/NavigationWorld.h"

namespace ab {
namespace {

using test::Horizontal;
using test::kFrame;
using test::PositionOf;

// A wall across the arena at z = 0 with one gap, just wide enough for one agent at a time.
NavMeshGeometry GapArena(float gapWidth) {
    // The two boxes share what the gap leaves of the 20-unit width. For a gap of 1.6, side is 9.2,
    // so the left box is centred at x = -5.4 with half-width 4.6 and covers -10 to -0.8; the right
    // one mirrors it. Both reach the arena's edge, so the gap is the only way across.
    const float half = 10.f, side = (2 * half - gapWidth) / 2;
    return test::Arena(half, {test::Box{{-half + side / 2, 1, 0}, {side / 2, 1, 0.25f}},
                              test::Box{{half - side / 2, 1, 0}, {side / 2, 1, 0.25f}}});
}

struct Trip {
    Vec3 from, to;
};

// Sends every agent on its trip and steps until all have arrived or `seconds` pass. Returns the
// final positions; `arrived` tells whether everybody got there.
std::vector<Vec3> RunTrips(const std::vector<Trip>& trips, double seconds, bool* arrived,
                           NavigationWorld::Settings settings = {}) {
    // Each call has its own engine and world, so no state carries over between runs;
    // RunsRepeatExactly depends on that.
    Engine engine;
    NavigationWorld world(engine, settings);
    world.SetNavMesh(test::Build(GapArena(1.6f)));
    // Kept in the order of the trips, so agents[i] is checked against trips[i].
    std::vector<NavMeshAgent*> agents;
    for (size_t i = 0; i < trips.size(); ++i) {
        agents.push_back(test::SpawnAgent(engine, trips[i].from, "bot" + std::to_string(i)));
        EXPECT_TRUE(agents.back()->SetDestination(trips[i].to));
    }
    // Arrival means within 0.6 units in x and z; height is ignored. One agent still on its way is
    // enough to keep the run going.
    auto allThere = [&] {
        for (size_t i = 0; i < trips.size(); ++i)
            if (Horizontal(PositionOf(agents[i]), trips[i].to) > 0.6f) return false;
        return true;
    };
    // The run ends early once all are there, or at the time limit, so the condition is evaluated
    // again afterwards to tell the two apart.
    engine.RunFor(seconds, kFrame, allThere);
    *arrived = allThere();
    std::vector<Vec3> out;
    for (NavMeshAgent* a : agents)
        out.push_back(PositionOf(a));
    return out;
}

TEST(NavigationWorld, AgentsThroughANarrowGapNeverStandStillForever) {
    struct Case {
        const char* name;
        std::vector<Trip> trips;
    };
    // Without stuck handling the last three lock up for 15 s, 35 s and for good.
    const Case cases[] = {
        {"head-on pair", {{{0, 0, -5}, {0, 0, 5}}, {{0, 0, 5}, {0, 0, -5}}}},
        {"four abreast",
         {{{-3, 0, -5}, {3, 0, 6}},
          {{-1, 0, -5}, {1, 0, 6}},
          {{1, 0, -5}, {-1, 0, 6}},
          {{3, 0, -5}, {-3, 0, 6}}}},
        {"two each way",
         {{{-1, 0, -5}, {1, 0, 6}},
          {{1, 0, -5}, {-1, 0, 6}},
          {{-1, 0, 5}, {1, 0, -6}},
          {{1, 0, 5}, {-1, 0, -6}}}},
        {"three each way",
         {{{-2, 0, -5}, {2, 0, 6}},
          {{0, 0, -5}, {0, 0, 6}},
          {{2, 0, -5}, {-2, 0, 6}},
          {{-2, 0, 5}, {2, 0, -6}},
          {{0, 0, 5}, {0, 0, -6}},
          {{2, 0, 5}, {-2, 0, -6}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool arrived = false;
        // The 12 s limit is shorter than the shortest lock-up noted above, 15 s, so a return of
        // any of them fails its case.
        RunTrips(c.trips, 12, &arrived);
        EXPECT_TRUE(arrived);
    }
}

// Two runs from the same trips must end in equal positions, with no tolerance given, so anything
// that varies between runs and affects steering shows up here. The trips send two agents each way
// through the gap, where they have to react to one another.
TEST(NavigationWorld, RunsRepeatExactly) {
    const std::vector<Trip> trips = {{{-1, 0, -5}, {1, 0, 6}},
                                     {{1, 0, -5}, {-1, 0, 6}},
                                     {{-1, 0, 5}, {1, 0, -6}},
                                     {{1, 0, 5}, {-1, 0, -6}}};
    // RunTrips needs somewhere to write this, but the result is not checked: only the positions
    // matter.
    bool arrived = false;
    const std::vector<Vec3> first = RunTrips(trips, 3, &arrived);
    const std::vector<Vec3> second = RunTrips(trips, 3, &arrived);
    EXPECT_EQ(first, second);
}

TEST(NavigationWorld, AFullCrowdLetsTheNextAgentInWhenASlotFrees) {
    Engine engine;
    NavigationWorld world(engine, NavigationWorld::Settings{.maxAgents = 2});
    world.SetNavMesh(test::Build(test::Arena(10)));
    NavMeshAgent* a = test::SpawnAgent(engine, {-5, 0, 0}, "a");
    test::SpawnAgent(engine, {0, 0, 0}, "b");
    NavMeshAgent* c = nullptr;
    {
        // The capture covers just the third spawn, the one that finds both slots taken.
        LogCapture log;
        c = test::SpawnAgent(engine, {5, 0, 0}, "c");
        EXPECT_TRUE(log.Contains("crowd is full"));
    }
    EXPECT_FALSE(c->isOnNavMesh());
    // The agent without a slot still counts as one of the world's agents, which is how it can be
    // let in later.
    EXPECT_EQ(world.agentCount(), 3);
    EXPECT_EQ(world.agentsOnMesh(), 2);

    // Disabling a frees its slot, and one frame is enough for c to take it. The count on the mesh
    // stays at 2 because one left and one entered.
    a->SetEnabled(false);
    engine.Step(kFrame);
    EXPECT_TRUE(c->isOnNavMesh());
    EXPECT_EQ(world.agentsOnMesh(), 2);
}

// The user stands at the origin with a detail radius of 10, one agent is 5 units away and the
// other about 28. Until some agent is marked as the focus, distance makes no difference.
TEST(NavigationWorld, AgentsFarFromTheFocusAvoidMoreCheaply) {
    Engine engine;
    NavigationWorld world(engine, NavigationWorld::Settings{.detailRadius = 10.f});
    world.SetNavMesh(test::Build(test::Arena(30)));
    NavMeshAgent* user = test::SpawnAgent(engine, {0, 0, 0}, "user");
    test::SpawnAgent(engine, {5, 0, 0}, "near");
    NavMeshAgent* far = test::SpawnAgent(engine, {20, 0, 20}, "far");
    engine.Step(kFrame);
    EXPECT_EQ(world.coarseAgents(), 0) << "no focus: everyone at full quality";
    user->detailFocus = true;
    // Over four updates the far agent looks for a shortcut once, the near ones every time.
    auto shortcutsIn4 = [&] {
        int sum = 0;
        for (int i = 0; i < 4; ++i) {
            engine.Step(kFrame);
            sum += world.shortcuttingAgents();
        }
        return sum;
    };
    // The user and the near agent count in each of the four frames and the far one in a single
    // frame: 2 * 4 + 1 = 9.
    EXPECT_EQ(shortcutsIn4(), 2 * 4 + 1);
    EXPECT_EQ(world.coarseAgents(), 1);
    far->SetDestination({2, 0, 2});  // comes into view: full quality again once near
    // Stops at 8 units, well inside the radius of 10. The far agent has about 20 units to cover
    // until then, some 4 s at speed 5, so 10 s is ample. The extra frame afterwards lets the world
    // sort it again.
    engine.RunFor(10.0, kFrame, [&] { return test::Horizontal(test::PositionOf(far), {}) < 8; });
    engine.Step(kFrame);
    EXPECT_EQ(world.coarseAgents(), 0);
    EXPECT_EQ(shortcutsIn4(), 3 * 4);
}

// Having a destination is not enough to be counted: the halted agent has one, but its top speed is
// 0. The idle agent has speed but no destination until later in the test.
TEST(NavigationWorld, OnlyAgentsWithSomewhereToGoSampleAvoidance) {
    Engine engine;
    NavigationWorld world(engine);
    world.SetNavMesh(test::Build(test::Arena(10)));
    NavMeshAgent* walker = test::SpawnAgent(engine, {-5, 0, 0}, "walker");
    NavMeshAgent* idle = test::SpawnAgent(engine, {0, 0, 3}, "idle");
    NavMeshAgent* halted = test::SpawnAgent(engine, {0, 0, -3}, "halted", 0.f);
    ASSERT_TRUE(walker->SetDestination({5, 0, 0}));
    ASSERT_TRUE(halted->SetDestination({5, 0, -3}));
    engine.Step(kFrame);
    EXPECT_EQ(world.samplingAgents(), 1) << "neither the idle agent nor the halted one";
    ASSERT_TRUE(idle->SetDestination({0, 0, 6}));
    engine.Step(kFrame);
    EXPECT_EQ(world.samplingAgents(), 2);
    engine.RunFor(10, kFrame, [&] { return !walker->hasPath() && !idle->hasPath(); });
    // The counter describes a frame's update, so one more frame runs after both paths have ended.
    engine.Step(kFrame);
    EXPECT_EQ(world.samplingAgents(), 0) << "arrived agents are at rest again";
    EXPECT_LT(Horizontal(PositionOf(walker), {5, 0, 0}), 0.1f);
}

TEST(NavigationWorld, ANewMeshPlacesAgentsAfreshAndNoMeshHoldsThem) {
    Engine engine;
    NavigationWorld world(engine);
    world.SetNavMesh(test::Build(test::Arena(10)));
    NavMeshAgent* a = test::SpawnAgent(engine, {-5, 0, 0});
    ASSERT_TRUE(a->SetDestination({5, 0, 0}));
    engine.RunFrames(30);

    NavMeshGeometry raised;  // the same arena one unit higher
    raised.AddFloorRect(-10, -10, 10, 10, 1.f);
    world.SetNavMesh(test::Build(raised));
    // No frame has run since the new mesh was set, so the agent is put on it within SetNavMesh
    // itself. Its path survives the change, although the destination was given at height 0.
    EXPECT_TRUE(a->isOnNavMesh());
    EXPECT_NEAR(PositionOf(a).y, 1.f, 0.15f);
    EXPECT_TRUE(a->hasPath());
    engine.RunFor(10, kFrame, [&] { return !a->hasPath(); });
    EXPECT_LT(Horizontal(PositionOf(a), {5, 0, 0}), 0.1f);

    ASSERT_TRUE(a->SetDestination({-5, 1, 0}));
    world.SetNavMesh(nullptr);
    EXPECT_FALSE(a->isOnNavMesh());
    // Without a mesh the agent must not move at all, even with a destination pending, so the
    // position is compared exactly.
    const Vec3 held = PositionOf(a);
    engine.RunFrames(30);
    EXPECT_EQ(PositionOf(a), held);
}

TEST(NavigationWorld, ASurfaceHandsItsMeshOverWhileItLives) {
    Engine engine;
    NavigationWorld world(engine);
    auto mesh = test::Build(test::Arena(10));
    GameObject* arena = engine.CreateObject("Arena");
    arena->AddComponent<NavMeshSurface>(mesh);
    EXPECT_EQ(world.navMesh(), mesh);

    engine.Destroy(arena);
    // Adding the surface took effect at once, but its removal is checked only after a frame has
    // run.
    engine.Step(kFrame);
    EXPECT_EQ(world.navMesh(), nullptr);
}

}  // namespace
}  // namespace ab
