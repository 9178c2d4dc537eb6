// Costs of one combatant's damage pipeline, in a headless world with physics, navigation and
// animation and the real combatant template:
//
//   TakeDamage          a blow on a bot by a bot: evasion roll, intake multipliers, bookkeeping,
//                       the blood effect, and the push-back routine it starts (target <= 1 us)
//   TakeDamage/User     the same blow on the user (vibration call, floating-number checks)
//   TakeDamage/Evaded   a blow turned away by evasion
//   DealDamage          one swing: the attack-sphere query and the pipeline for one victim,
//                       with the critical, rune and bleed rolls and vampirism
//
// Push-back routines wait 0.2 s of game time; every few thousand blows the clock is moved on
// (outside the timing) so finished routines are cleared, as frames would.
#include <memory>

#include <benchmark/benchmark.h>

#include "combat/Character.h"
#include "combat/CombatContent.h"
#include "combat/Player.h"
#include "combat/PlayerInfo.h"
#include "combat/ResourceManager.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"
#include "profile/CharactersData.h"
#include "profile/WeaponsData.h"

namespace ab {
namespace {

constexpr int kFlushEvery = 4096;

struct World {
    World() {
        NavMeshGeometry floor;
        floor.AddFloorRect(-30, -30, 30, 30);
        navigation.SetNavMesh(NavMeshBuilder::Build(floor).mesh);
        static const auto content = CombatContent::Load(AB_DATA_DIR);
        registry = content->CreateResourceManager(engine);
        attacker = Spawn({0, 0, 0}, "Bot");
        victim = Spawn({0, 0, 1.2f}, "Bot");
        engine.RunFrames(2);
    }
    Player* Spawn(const Vec3& at, const char* tag) {
        GameObject* o = registry->GetCharacters()->Instantiate(engine);
        Player* p = o->GetComponent<Player>();
        p->character->SetActiveModel("Warrior");
        p->character->SetWeapon(registry->GetWeapon("Sword1"));
        auto info = std::make_shared<PlayerInfo>(1, CharactersData::InitialData().data.front(),
                                                 WeaponsData::InitialData().data.front());
        info->tag = tag;
        info->spawn = at;
        info->Health = 1000000000;
        info->CurrentHealth = 1e9f;
        info->Stats.EvadeChance = 0;
        p->Init(info, 1, 1, 1);
        return p;
    }
    void Flush(benchmark::State& state, int& blows) {
        if (++blows < kFlushEvery) return;
        state.PauseTiming();
        engine.Step(0.25);
        victim->Info->CurrentHealth = 1e9f;
        blows = 0;
        state.ResumeTiming();
    }

    Engine engine;
    PhysicsWorld physics{engine};
    NavigationWorld navigation{engine};
    AnimationSystem animation{engine};
    ResourceManager* registry = nullptr;
    Player* attacker = nullptr;
    Player* victim = nullptr;
};

void BM_TakeDamage(benchmark::State& state) {
    World w;
    int blows = 0;
    const Vec3 push{0, 0, 1};
    for (auto _ : state) {
        benchmark::DoNotOptimize(w.victim->TakeDamage(w.attacker, 10, false, false, push));
        w.Flush(state, blows);
    }
}
BENCHMARK(BM_TakeDamage);

void BM_TakeDamage_User(benchmark::State& state) {
    World w;
    w.victim->gameObject().SetTag("Player");
    int blows = 0;
    const Vec3 push{0, 0, 1};
    for (auto _ : state) {
        benchmark::DoNotOptimize(w.victim->TakeDamage(w.attacker, 10, true, false, push));
        w.Flush(state, blows);
    }
}
BENCHMARK(BM_TakeDamage_User);

void BM_TakeDamage_Evaded(benchmark::State& state) {
    World w;
    w.victim->Info->Stats.EvadeChance = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(w.victim->TakeDamage(w.attacker, 10, false, false, Vec3{0}));
}
BENCHMARK(BM_TakeDamage_Evaded);

void BM_DealDamage(benchmark::State& state) {
    World w;
    w.attacker->Info->Damage = 10;
    w.attacker->Info->BleedChance = 0.2f;
    w.attacker->Info->CritChance = 0.2f;
    w.attacker->Info->Vampirism = 0.1f;
    int blows = 0;
    for (auto _ : state) {
        w.attacker->DealDamage(1);
        w.Flush(state, blows);
    }
}
BENCHMARK(BM_DealDamage);

}  // namespace
}  // namespace ab

BENCHMARK_MAIN();
