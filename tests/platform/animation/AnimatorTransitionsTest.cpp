#include <gtest/gtest.h>

#include "tests/platform/animation/AnimatorTestSupport.h"

namespace ab::test {
namespace {

// Presses "Attack" from Update at the given game times, as the attack button does.
class AttackButton : public Component {
public:
    explicit AttackButton(std::vector<double> pressTimes) : presses_(std::move(pressTimes)) {}
    void Update() override {
        while (next_ < presses_.size() && Time::Reached(presses_[next_])) {
            GetComponent<Animator>()->SetTrigger("Attack");
            ++next_;
        }
    }

private:
    std::vector<double> presses_;
    size_t next_ = 0;
};

// The example weapon combatant: "ResetHit" drops a pending attack, as the combatant does.
struct Fighter : AnimatorRig {
    explicit Fighter(std::vector<double> presses) : AnimatorRig(ExampleWeapon()) {
        object->AddComponent<AttackButton>(std::move(presses));
        log->react = [this](std::string_view name, int) {
            if (name == "ResetHit") animator->ResetTrigger("Attack");
        };
    }
};

// Attack1 and Attack2 last 0.6 s and may chain from 70 % (0.42 s); Attack3 lasts 0.9 s and ends
// with ResetHit. Hits land 0.25 s (0.4 s in Attack3) into each swing.
TEST(AnimatorTransitions, ComboChainsOnlyWhileAttackIsPressedAgainInTime) {
    struct Case {
        const char* what;
        std::vector<double> presses;
        std::vector<int> hits;
        std::vector<double> hitTimes;
    };
    const Case cases[] = {
        {"one press, one swing", {0.0}, {0}, {0.25}},
        {"pressed during each swing", {0.0, 0.3, 0.8}, {0, 1, 2}, {0.25, 0.67, 1.24}},
        {"pressed after the chain point chains at once", {0.0, 0.5}, {0, 1}, {0.25, 0.733}},
        {"pressed after the swing ended starts over", {0.0, 0.7}, {0, 0}, {0.25, 0.933}},
        {"a press during the last swing is dropped",
         {0.0, 0.3, 0.8, 1.3},
         {0, 1, 2},
         {0.25, 0.67, 1.24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fighter f(c.presses);
        f.RunUntil(3.0);
        EXPECT_EQ(f.log->ValuesOf("Hit"), c.hits);
        std::vector<double> times;
        for (const auto& e : f.log->entries)
            if (e.name == "Hit") times.push_back(e.time);
        ASSERT_EQ(times.size(), c.hitTimes.size());
        for (size_t i = 0; i < times.size(); ++i)
            EXPECT_NEAR(times[i], c.hitTimes[i], 1.0 / 60 + 1e-4);
        EXPECT_EQ(f.animator->currentStateName(), "Idle");
        EXPECT_FALSE(f.animator->GetTrigger("Attack"));
    }
}

// The exit-time chain happens at its exact clip time, and the next swing gets the rest of the
// frame: one long frame and many short ones end in the same place.
TEST(AnimatorTransitions, ExitTimeTransitionsDoNotDependOnTheFrameLength) {
    for (int frames : {1, 2, 5, 30, 100}) {
        SCOPED_TRACE(frames);
        AnimatorRig rig(ExampleWeapon());
        rig.animator->SetTrigger("Attack");
        rig.animator->Advance(0.f);  // Idle -> Attack1
        rig.animator->SetTrigger("Attack");
        for (int i = 0; i < frames; ++i)
            rig.animator->Advance(0.5f / static_cast<float>(frames));
        EXPECT_EQ(rig.animator->currentStateName(), "Attack2");
        EXPECT_NEAR(rig.animator->stateMachine().stateTimeSeconds(), 0.5 - 0.42, 1e-5);
        EXPECT_EQ(rig.log->ValuesOf("Hit"), std::vector<int>{0});
    }
}

TEST(AnimatorTransitions, AnyStateDeathWinsOverARunningSwingAndItsChain) {
    AnimatorRig rig(ExampleWeapon());
    rig.animator->SetTrigger("Attack");
    rig.animator->Advance(0.1f);
    ASSERT_EQ(rig.animator->currentStateName(), "Attack1");
    // The chain to Attack2 is due at 0.42 s, the hit at 0.25 s: death comes first.
    rig.animator->SetTrigger("Attack");
    rig.animator->SetTrigger("Death");
    rig.animator->Advance(0.5f);
    EXPECT_EQ(rig.animator->currentStateName(), "Death");
    EXPECT_EQ(rig.animator->previousStateName(), "Attack1");
    EXPECT_TRUE(rig.log->ValuesOf("Hit").empty());
    EXPECT_FALSE(rig.animator->GetTrigger("Death"));  // consumed by the transition
    EXPECT_TRUE(rig.animator->GetTrigger("Attack"));  // still pending: nothing took it

    // Without "reenter" a second Death does not restart the state; "except" keeps a dead
    // combatant out of Stun.
    rig.animator->SetTrigger("Death");
    rig.animator->SetBool("IsStun", true);
    rig.animator->Advance(0.5f);
    EXPECT_EQ(rig.animator->currentStateName(), "Death");
    EXPECT_NEAR(rig.animator->normalizedTime(), 1.f / 1.2f, 1e-4);
    EXPECT_TRUE(rig.animator->GetTrigger("Death"));
}

TEST(AnimatorTransitions, ReenterRestartsTheCurrentStateAndBlendWeightRises) {
    AnimatorRig rig(Controller(R"({
        "initial": "Idle",
        "parameters": { "Hurt": "trigger" },
        "states": [ { "name": "Idle", "length": 1, "loop": true },
                    { "name": "Flinch", "length": 0.4 } ],
        "transitions": [ { "from": "*", "to": "Flinch", "when": "Hurt", "reenter": true, "blend": 0.2 },
                         { "from": "Flinch", "to": "Idle", "exitTime": 1 } ] })"));
    rig.animator->SetTrigger("Hurt");
    rig.animator->Advance(0.1f);
    EXPECT_EQ(rig.animator->currentStateName(), "Flinch");
    EXPECT_EQ(rig.animator->previousStateName(), "Idle");
    EXPECT_NEAR(rig.animator->blendWeight(), 0.5f, 1e-4);
    rig.animator->SetTrigger("Hurt");
    rig.animator->Advance(0.05f);
    EXPECT_EQ(rig.animator->previousStateName(), "Flinch");
    EXPECT_NEAR(rig.animator->previousNormalizedTime(), 0.25f, 1e-4);
    EXPECT_NEAR(rig.animator->normalizedTime(), 0.125f, 1e-4);  // restarted
    rig.animator->Advance(0.5f);
    EXPECT_EQ(rig.animator->currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(rig.animator->blendWeight(), 1.f);
}

// A state machine that keeps re-entering a state on a held bool must not hang the frame.
TEST(AnimatorTransitions, EndlessReentryIsCappedPerFrame) {
    AnimatorRig rig(Controller(R"({
        "initial": "A",
        "parameters": { "On": "bool" },
        "states": [ { "name": "A", "length": 1, "events": [ { "time": 0, "name": "Enter" } ] } ],
        "transitions": [ { "from": "*", "to": "A", "when": "On", "reenter": true } ] })"));
    rig.animator->SetBool("On", true);
    rig.animator->Advance(0.1f);
    EXPECT_EQ(rig.log->entries.size(), 1u + AnimatorStateMachine::kMaxTransitionsPerFrame);
}

}  // namespace
}  // namespace ab::test
