#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerLoader.h"
#include "platform/scene/Engine.h"

namespace ab {
namespace {

constexpr int kCombatants = 16;
constexpr float kFrameSeconds = 1.f / 60.f;
const int kAttack = Animator::StringToHash("Attack");
const int kIsRun = Animator::StringToHash("IsRun");
const int kMoveSpeed = Animator::StringToHash("MoveSpeed");
const int kAttackSpeed = Animator::StringToHash("AttackSpeed");
const int kIsStun = Animator::StringToHash("IsStun");

// Stands in for the combatant's event handling: counts hits, drops a pending attack on ResetHit.
class Listener : public Component, public AnimationEventReceiver {
public:
    void OnAnimationEvent(std::string_view name, int value) override {
        if (name == "ResetHit") GetComponent<Animator>()->ResetTrigger(kAttack);
        if (name == "Hit") ++hits;
        ++events;
        (void)value;
    }
    long hits = 0, events = 0;
};

// A battle's worth of combatants on the example weapon controller: some running, some
// swinging, each pressing attack at its own pace so events and transitions keep happening.
struct Battle {
    Engine engine;
    AnimationSystem system{engine};
    std::vector<Animator*> animators;
    std::vector<Listener*> listeners;
    long frame = 0;

    Battle() {
        const auto controller = AnimatorControllerLoader::Load(std::string(AB_DATA_DIR) +
                                                               "/animation/example_weapon.json");
        for (int i = 0; i < kCombatants; ++i) {
            GameObject* o = engine.CreateObject("Combatant " + std::to_string(i));
            animators.push_back(o->AddComponent<Animator>(controller));
            listeners.push_back(o->AddComponent<Listener>());
        }
        engine.Step(kFrameSeconds);  // Start every animator
    }
    // What the combatants' per-frame code does before the animation phase.
    void SetParameters() {
        for (int i = 0; i < kCombatants; ++i) {
            Animator* a = animators[static_cast<size_t>(i)];
            a->SetBool(kIsStun, false);
            a->SetBool(kIsRun, ((frame / 45 + i) % 3) != 0);
            a->SetFloat(kMoveSpeed, 1.f + 0.05f * static_cast<float>(i));
            a->SetFloat(kAttackSpeed, 1.f);
            if ((frame + i * 7) % (20 + i) == 0) a->SetTrigger(kAttack);
        }
        ++frame;
    }
};

// One frame of 16 combatants: the parameter writes their per-frame code makes (by id), then
// the animation phase. The target is 10 µs for the whole frame.
void BM_AnimationFrameWithParameters16(benchmark::State& state) {
    Battle battle;
    for (auto _ : state) {
        battle.SetParameters();
        battle.system.AnimationUpdate(kFrameSeconds);
    }
    long hits = 0, events = 0;
    for (const Listener* l : battle.listeners) {
        hits += l->hits;
        events += l->events;
    }
    // Show that the frames did real work: swings landing, steps, resets.
    state.counters["hits/frame"] = static_cast<double>(hits) / static_cast<double>(battle.frame);
    state.counters["events/frame"] =
        static_cast<double>(events) / static_cast<double>(battle.frame);
    state.SetLabel("16 combatants, parameters + animation phase");
}
BENCHMARK(BM_AnimationFrameWithParameters16);

}  // namespace
}  // namespace ab

BENCHMARK_MAIN();
