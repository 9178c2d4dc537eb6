// Physics costs in an arena-sized scene: 200 upright boxes (walls, crates, blocks, some turned)
// over 60 × 60 m and 16 combatants (capsule + body, children of the arena like the game's).
//
//   OverlapSphere/*     the targeting query (radius 6 around a combatant), made the way the game
//                       makes it: from FixedUpdate, where static colliders are read once a step
//   OverlapCapsule      an ability's range capsule; Raycast a camera-to-player ray
//   OverlapSphere_OutsideFrame  the same query from outside a frame (tools, tests), where every
//                       collider is read again on each call
//   PhysicsStep         one 0.02 s step with 16 moving bodies (and optionally a trigger sensor
//                       on each), bodies pushed about so they keep hitting things
#include <chrono>
#include <functional>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace ab {
namespace {

constexpr int kBoxes = 200;
constexpr int kCombatants = 16;
constexpr float kHalfArena = 30.f;
constexpr int kQueriesPerStep = 1000;

struct Arena {
    explicit Arena(bool kinematic, bool sensors = false) {
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> pos(-kHalfArena, kHalfArena), len(0.5f, 4.f),
            yaw(0.f, 90.f), coin(0.f, 1.f);
        GameObject* root = engine.CreateObject("Arena");
        for (int i = 0; i < kBoxes; ++i) {
            GameObject* o = engine.CreateObject("Box", &root->transform());
            o->SetLayer(Layers::kWalls);
            o->transform().SetLocalPosition({pos(rng), 1.5f, pos(rng)});
            if (coin(rng) < 0.3f) o->transform().SetLocalRotation(Mathf::YawDegrees(yaw(rng)));
            o->AddComponent<BoxCollider>(Vec3{len(rng), 3.f, len(rng)});
        }
        for (int i = 0; i < kCombatants; ++i) {
            GameObject* o = engine.CreateObject("Bot", &root->transform());
            o->SetLayer(Layers::kCharacter);
            o->transform().SetLocalPosition({pos(rng), 0.f, pos(rng)});
            o->AddComponent<CapsuleCollider>(0.5f, 2.f, Vec3{0, 1, 0});
            auto* body = o->AddComponent<Rigidbody>();
            body->SetKinematic(kinematic);
            body->drag = 1.f;
            bodies.push_back(body);
            if (sensors) {
                GameObject* s = engine.CreateObject("Sensor", &o->transform());
                s->SetLayer(Layers::kSensor);
                s->AddComponent<SphereCollider>(1.5f, Vec3{0, 1, 0})->isTrigger = true;
            }
        }
        world.SyncTransforms();
    }
    Engine engine;
    PhysicsWorld world{engine};
    std::vector<Rigidbody*> bodies;
};

// Runs `query` kQueriesPerStep times inside a FixedUpdate; an iteration's time is the time of
// those queries, and the counter "per_query" the time of one.
struct QueryRunner : Component {
    std::function<void(int)> query;
    double seconds = 0;
    void FixedUpdate() override {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kQueriesPerStep; ++i)
            query(i);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

void RunInStep(benchmark::State& state, Arena& arena, std::function<void(int)> query) {
    auto* runner = arena.engine.CreateObject("Runner")->AddComponent<QueryRunner>();
    runner->query = std::move(query);
    for (auto _ : state) {
        arena.engine.Step(Time::kFixedDeltaTime);
        state.SetIterationTime(runner->seconds);
    }
    state.counters["per_query"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kQueriesPerStep,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_OverlapSphere(benchmark::State& state) {
    Arena arena(true);
    std::vector<Collider*> out;
    size_t found = 0;
    RunInStep(state, arena, [&](int i) {
        const Vec3 c = arena.bodies[i % kCombatants]->transform().position();
        found += arena.world.OverlapSphere(c, 6.f, Layers::Mask({"Character", "Chest"}), out);
    });
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_OverlapSphere)->UseManualTime()->Unit(benchmark::kMicrosecond);

// League bots carry a trigger sensor each: twice as many colliders that move.
void BM_OverlapSphere_WithSensors(benchmark::State& state) {
    Arena arena(true, true);
    std::vector<Collider*> out;
    size_t found = 0;
    RunInStep(state, arena, [&](int i) {
        const Vec3 c = arena.bodies[i % kCombatants]->transform().position();
        found += arena.world.OverlapSphere(c, 6.f, Layers::Mask({"Character", "Chest"}), out);
    });
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_OverlapSphere_WithSensors)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_OverlapSphere_AllLayers(benchmark::State& state) {
    Arena arena(true);
    std::vector<Collider*> out;
    size_t found = 0;
    RunInStep(state, arena, [&](int i) {
        const Vec3 c = arena.bodies[i % kCombatants]->transform().position();
        found += arena.world.OverlapSphere(c, 6.f, Layers::kAll, out);
    });
    state.counters["found"] = static_cast<double>(found) / (state.iterations() * kQueriesPerStep);
}
BENCHMARK(BM_OverlapSphere_AllLayers)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_OverlapCapsule(benchmark::State& state) {
    Arena arena(true);
    std::vector<Collider*> out;
    RunInStep(state, arena, [&](int i) {
        const Vec3 c = arena.bodies[i % kCombatants]->transform().position() + Vec3{0, 1, 2};
        arena.world.OverlapCapsule(c - Vec3{2, 0, 0}, c + Vec3{2, 0, 0}, 1.5f,
                                   Layers::Mask({"Character", "Walls"}), out);
    });
}
BENCHMARK(BM_OverlapCapsule)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state) {
    Arena arena(true);
    std::vector<RaycastHit> out;
    RunInStep(state, arena, [&](int i) {
        const Vec3 player = arena.bodies[i % kCombatants]->transform().position();
        const Vec3 camera = player + Vec3{0, 10, -9};
        arena.world.RaycastAll(camera, player - camera, glm::length(player - camera),
                               Layers::Mask({"Walls"}), out);
    });
}
BENCHMARK(BM_Raycast)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_OverlapSphere_OutsideFrame(benchmark::State& state) {
    Arena arena(true);
    std::vector<Collider*> out;
    int i = 0;
    for (auto _ : state) {
        const Vec3 c = arena.bodies[i++ % kCombatants]->transform().position();
        benchmark::DoNotOptimize(
            arena.world.OverlapSphere(c, 6.f, Layers::Mask({"Character", "Chest"}), out));
    }
}
BENCHMARK(BM_OverlapSphere_OutsideFrame)->Unit(benchmark::kNanosecond);

void BM_PhysicsStep(benchmark::State& state) {
    Arena arena(false, state.range(0) != 0);
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> dir(-1.f, 1.f);
    int step = 0;
    for (auto _ : state) {
        if (step++ % 10 == 0)  // a push every 0.2 s keeps them running into things
            for (Rigidbody* b : arena.bodies)
                b->AddForce(Vec3{dir(rng), 0, dir(rng)} * 600.f);
        arena.world.PhysicsStep(Time::fixedDeltaTime());
    }
}
BENCHMARK(BM_PhysicsStep)->Arg(0)->Arg(1)->ArgName("sensors")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ab

BENCHMARK_MAIN();
