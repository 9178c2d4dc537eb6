// Navigation costs of one arena: building its mesh at load, and one crowd update per frame.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/core/WorkerPool.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Engine.h"

namespace ab {
namespace {

constexpr float kHalf = 20.f;  // a 40 x 40 arena
constexpr int kObstacles = 30;

// A fixed scatter of numbers in [0, 1) so every run builds the same arena.
struct Scatter {
    std::uint32_t state = 12345u;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

NavMeshGeometry ArenaGeometry() {
    NavMeshGeometry g;
    g.AddFloorRect(-kHalf, -kHalf, kHalf, kHalf);
    Scatter s;
    for (int i = 0; i < kObstacles; ++i) {
        const Vec3 center{(s.Next() * 2 - 1) * (kHalf - 3), 1.f, (s.Next() * 2 - 1) * (kHalf - 3)};
        const Vec3 half{0.5f + s.Next() * 1.5f, 1.f, 0.5f + s.Next() * 1.5f};
        g.AddObstacleBox(center, half, Mathf::YawDegrees(s.Next() * 90.f));
    }
    return g;
}

void BM_BuildArenaMesh(benchmark::State& state) {
    const NavMeshGeometry geometry = ArenaGeometry();
    int polygons = 0;
    for (auto _ : state) {
        NavMeshBuildResult r = NavMeshBuilder::Build(geometry);
        if (!r.ok()) {
            state.SkipWithError(r.error.c_str());
            return;
        }
        polygons = r.mesh->polygonCount();
        benchmark::DoNotOptimize(r.mesh.get());
    }
    state.counters["polygons"] = polygons;
}
BENCHMARK(BM_BuildArenaMesh)->Unit(benchmark::kMillisecond);

// One NavigationUpdate (hand-move checks, the crowd step, write-back, arrival and stuck checks)
// with N agents that keep walking to new points of the arena, as bots do, the crowd's per-agent
// phases on T threads (1: serial).
void BM_CrowdUpdate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    WorkerPool pool(static_cast<int>(state.range(1)));
    auto mesh = NavMeshBuilder::Build(ArenaGeometry()).mesh;
    Engine engine;
    NavigationWorld world(engine, NavigationWorld::Settings{.maxAgents = count});
    world.SetWorkers(&pool);
    world.SetNavMesh(mesh);

    Scatter s;
    auto randomPoint = [&] {
        return Vec3{(s.Next() * 2 - 1) * (kHalf - 1), 0, (s.Next() * 2 - 1) * (kHalf - 1)};
    };
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < count; ++i) {
        GameObject* o = engine.CreateObject("bot");
        o->transform().SetPosition(randomPoint());
        NavMeshAgent* a = o->AddComponent<NavMeshAgent>();
        a->speed = 5.f;
        a->SetDestination(randomPoint());
        agents.push_back(a);
    }
    auto frame = [&] {
        for (NavMeshAgent* a : agents)
            if (!a->hasPath()) a->SetDestination(randomPoint());
        world.NavigationUpdate(1.f / 60.f);
    };
    for (int i = 0; i < 120; ++i)
        frame();  // past the first burst of path requests

    for (auto _ : state)
        frame();
    state.counters["onMesh"] = world.agentsOnMesh();
    state.counters["threads"] = pool.threads();
}
BENCHMARK(BM_CrowdUpdate)
    ->ArgsProduct({{16, 256}, {1, 2, 4}})
    ->ArgNames({"agents", "threads"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ab

BENCHMARK_MAIN();
