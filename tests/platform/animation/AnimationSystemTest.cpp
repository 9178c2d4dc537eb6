#include <gtest/gtest.h>

#include "tests/platform/animation/AnimatorTestSupport.h"

namespace ab::test {
namespace {

constexpr const char* kPulse = R"({
    "initial": "Pulse",
    "parameters": { "Go": "trigger" },
    "states": [ { "name": "Pulse", "length": 0.1, "loop": true,
                  "events": [ { "time": 0, "name": "Tick" } ] },
                { "name": "Gone", "length": 1 } ],
    "transitions": [ { "from": "Pulse", "to": "Gone", "when": "Go" } ] })";

// Writes its own hooks and the events of its object into a shared log.
class Witness : public Component, public AnimationEventReceiver {
public:
    Witness(std::vector<std::string>* log, std::string label)
        : log_(log), label_(std::move(label)) {}
    void Update() override { log_->push_back(label_ + ".Update"); }
    void LateUpdate() override {
        log_->push_back(label_ + ".LateUpdate:" + GetComponent<Animator>()->currentStateName());
    }
    void OnAnimationEvent(std::string_view name, int) override {
        log_->push_back(label_ + "." + std::string(name));
    }

private:
    std::vector<std::string>* log_;
    std::string label_;
};

struct Field {
    Engine engine;
    AnimationSystem system{engine};
    std::shared_ptr<const AnimatorController> pulse = Controller(kPulse);
    std::vector<std::string> log;

    GameObject* Add(const std::string& label) {
        GameObject* o = engine.CreateObject(label);
        o->AddComponent<Animator>(pulse);
        o->AddComponent<Witness>(&log, label);
        return o;
    }
};

TEST(AnimationSystem, AdvancesAfterUpdateAndBeforeLateUpdateInCreationOrder) {
    Field f;
    f.Add("A");
    f.Add("B");
    f.engine.Step(0.05);
    EXPECT_EQ(f.log, (std::vector<std::string>{"A.Update", "B.Update", "A.Tick", "B.Tick",
                                               "A.LateUpdate:Pulse", "B.LateUpdate:Pulse"}));
    // A trigger set during Update is taken in the same frame's animation phase.
    f.log.clear();
    f.engine.Find("B")->GetComponent<Animator>()->SetTrigger("Go");
    f.engine.Step(0.01);
    EXPECT_EQ(f.log.back(), "B.LateUpdate:Gone");
    EXPECT_EQ(f.system.animatorCount(), 2u);
}

TEST(AnimationSystem, SkipsDisabledAndInactiveAnimatorsWhichKeepTheirState) {
    Field f;
    GameObject* a = f.Add("A");
    GameObject* b = f.Add("B");
    GameObject* c = f.Add("C");
    f.engine.Step(0.05);
    b->GetComponent<Animator>()->SetEnabled(false);
    c->SetActive(false);
    f.log.clear();
    f.engine.Step(0.1);  // one more loop of the pulse: only A ticks
    EXPECT_EQ(f.log, (std::vector<std::string>{"A.Update", "B.Update", "A.Tick",
                                               "A.LateUpdate:Pulse", "B.LateUpdate:Pulse"}));
    EXPECT_NEAR(b->GetComponent<Animator>()->normalizedTime(), 0.5f, 1e-4);
    EXPECT_NEAR(c->GetComponent<Animator>()->normalizedTime(), 0.5f, 1e-4);
    EXPECT_NEAR(a->GetComponent<Animator>()->normalizedTime(), 1.5f, 1e-4);
}

// Objects appear and disappear while handlers run: a handler that spawns an animated object
// and destroys another must not disturb this frame's walk; the newcomer moves from the next
// frame, the destroyed one leaves the system.
TEST(AnimationSystem, HandlersMayCreateAndDestroyAnimatedObjects) {
    Field f;
    GameObject* a = f.Add("A");
    GameObject* b = f.Add("B");
    int spawned = 0;
    auto* hook = a->AddComponent<EventLog>();
    hook->react = [&](std::string_view, int) {
        if (spawned++ == 0) {
            f.Add("New");
            f.engine.Destroy(b);
        }
    };
    f.engine.Step(0.05);
    EXPECT_EQ(f.system.animatorCount(), 2u);  // A and New; B was removed at the frame's end
    f.log.clear();
    f.engine.Step(0.08);  // A crosses its next loop; New plays its first moment
    EXPECT_EQ(f.log, (std::vector<std::string>{"A.Update", "New.Update", "A.Tick", "New.Tick",
                                               "A.LateUpdate:Pulse", "New.LateUpdate:Pulse"}));
}

TEST(AnimationSystem, AnimatorsOutliveOrPredeceaseTheSystemSafely) {
    Engine engine;
    GameObject* o = nullptr;
    {
        AnimationSystem system(engine);
        o = engine.CreateObject("A");
        o->AddComponent<Animator>(Controller(kPulse));
        EXPECT_EQ(system.animatorCount(), 1u);
    }
    EXPECT_EQ(engine.Service<AnimationSystem>(), nullptr);
    engine.Step(0.05);  // no system: nothing advances, nothing dangles
    EXPECT_FLOAT_EQ(o->GetComponent<Animator>()->normalizedTime(), 0.f);
    engine.Destroy(o);
    engine.Step(0.05);
}

}  // namespace
}  // namespace ab::test
