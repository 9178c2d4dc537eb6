/*
 * Checks how an Animator stores typed parameters, how transitions read them, and what becomes of
 * them when it is rebound or given another controller. Each test builds an AnimatorRig from a
 * controller, writes parameters by name or hashed id, moves time on and reads states and values
 * back. Advance steps the animator directly, while RunFrames goes through the engine and its
 * animation system.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "tests/platform/animation/AnimatorTestSupport.h"

namespace ab::test {
namespace {

// Holds one parameter of each type, so setters can be tried against the wrong one. With the
// defaults only Talk >= 5 fails, so the machine rests in Idle until a test writes Talk. No
// transition tests Wave, so nothing consumes it.
constexpr const char* kVendor = R"({
    "initial": "Idle",
    "parameters": { "Wave": "trigger", "Happy": { "type": "bool", "default": true },
                    "Talk": { "type": "int", "default": 4 }, "Pitch": { "type": "float", "default": 0.5 } },
    "states": [ { "name": "Idle", "length": 1, "loop": true },
                { "name": "Talk", "length": 2, "loop": true } ],
    "transitions": [ { "from": "Idle", "to": "Talk", "when": ["Talk >= 5", "Happy"] },
                     { "from": "Talk", "to": "Idle", "when": "Talk < 5" } ] })";

// Ids are 32-bit FNV-1a, fixed by the published test vectors, so they never change between runs.
static_assert(Animator::StringToHash("") == static_cast<int>(0x811c9dc5u));
// One round: 0x811c9dc5 xor 0x61 is 0x811c9da4, and times the prime 0x01000193 modulo 2^32 that
// gives this value. It exceeds the int range, so the id is negative.
static_assert(Animator::StringToHash("a") == static_cast<int>(0xe40c292cu));

TEST(AnimatorParameters, StartAtDefaultsAndReadBackByNameAndId) {
    AnimatorRig rig(Controller(kVendor));
    Animator& a = *rig.animator;
    EXPECT_FALSE(a.GetTrigger("Wave"));
    EXPECT_TRUE(a.GetBool("Happy"));
    EXPECT_EQ(a.GetInteger("Talk"), 4);
    EXPECT_FLOAT_EQ(a.GetFloat("Pitch"), 0.5f);

    // Written by id and read by name, so both must reach the same parameter. Each new value
    // differs from the default, which exposes a setter that returns true without storing.
    EXPECT_TRUE(a.SetTrigger(Animator::StringToHash("Wave")));
    EXPECT_TRUE(a.SetBool(Animator::StringToHash("Happy"), false));
    EXPECT_TRUE(a.SetInteger(Animator::StringToHash("Talk"), 8));
    EXPECT_TRUE(a.SetFloat(Animator::StringToHash("Pitch"), -2.5f));
    EXPECT_TRUE(a.GetTrigger("Wave"));
    EXPECT_FALSE(a.GetBool("Happy"));
    EXPECT_EQ(a.GetInteger("Talk"), 8);
    EXPECT_FLOAT_EQ(a.GetFloat("Pitch"), -2.5f);
    EXPECT_TRUE(a.ResetTrigger("Wave"));
    EXPECT_FALSE(a.GetTrigger("Wave"));

    // A trigger no transition tests stays set across frames.
    a.SetTrigger("Wave");
    rig.engine.RunFrames(5);
    EXPECT_TRUE(a.GetTrigger("Wave"));
}

TEST(AnimatorParameters, IntAndBoolConditionsDriveTransitions) {
    AnimatorRig rig(Controller(kVendor));
    Animator& a = *rig.animator;
    // 5 is the lowest value that passes Talk >= 5, so only Happy holds the transition back.
    a.SetInteger("Talk", 5);
    a.SetBool("Happy", false);
    a.Advance(0.1f);
    EXPECT_EQ(a.currentStateName(), "Idle");  // both conditions must hold
    a.SetBool("Happy", true);
    a.Advance(0.1f);
    EXPECT_EQ(a.currentStateName(), "Talk");
    // The way back tests Talk alone. Its condition is the opposite of Talk >= 5, so the machine
    // cannot bounce between the two states.
    a.SetInteger("Talk", 2);
    a.Advance(0.1f);
    EXPECT_EQ(a.currentStateName(), "Idle");
}

TEST(AnimatorParameters, MissingOrMistypedParametersFailAndWarnOncePerParameter) {
    AnimatorRig rig(Controller(kVendor));
    Animator& a = *rig.animator;
    LogCapture log;
    EXPECT_FALSE(a.SetBool("Wave", true));  // a trigger, not a bool
    EXPECT_FALSE(a.SetTrigger("Happy"));
    EXPECT_FALSE(a.SetFloat("Talk", 1.f));
    EXPECT_FALSE(a.SetInteger("Missing", 1));
    EXPECT_FALSE(a.SetInteger("Missing", 2));
    EXPECT_EQ(a.GetInteger("Missing"), 0);
    EXPECT_FALSE(a.GetTrigger("Wave"));  // untouched
    EXPECT_TRUE(a.GetBool("Happy"));
    EXPECT_EQ(a.GetInteger("Talk"), 4);
    // Six calls fail, but Missing accounts for three of them and warns once; Wave, Happy and Talk
    // add one warning each.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    EXPECT_TRUE(log.Contains("has no int parameter \"Missing\""));
    EXPECT_TRUE(log.Contains("test.json"));
}

TEST(AnimatorParameters, RebindReturnsToTheInitialStateWithDefaults) {
    AnimatorRig rig(ExampleWeapon());
    Animator& a = *rig.animator;
    a.SetBool("IsRun", true);
    a.SetFloat("MoveSpeed", 2.f);
    rig.engine.RunFrames(10);
    a.SetTrigger("Attack");
    rig.engine.RunFrames(1);
    ASSERT_EQ(a.currentStateName(), "Attack1");
    // Left pending on purpose: if Rebind kept it, Idle would start a new swing in the frames
    // below.
    a.SetTrigger("Attack");
    a.Rebind();
    EXPECT_EQ(a.currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(a.normalizedTime(), 0.f);
    EXPECT_EQ(a.previousStateName(), "");
    EXPECT_FALSE(a.GetTrigger("Attack"));
    EXPECT_FALSE(a.GetBool("IsRun"));
    EXPECT_FLOAT_EQ(a.GetFloat("MoveSpeed"), 1.f);
    rig.engine.RunFrames(60);
    EXPECT_EQ(a.currentStateName(), "Idle");
    EXPECT_TRUE(rig.log->ValuesOf("Hit").empty());
}

TEST(AnimatorParameters, ReplacingTheControllerStartsItsInitialStateWithItsOwnParameters) {
    AnimatorRig rig(ExampleWeapon());
    Animator& a = *rig.animator;
    a.SetTrigger("Attack");
    rig.engine.RunFrames(3);
    ASSERT_EQ(a.currentStateName(), "Attack1");
    a.SetController(Controller(kVendor));
    // The swap takes effect at once, before any Advance.
    EXPECT_EQ(a.currentStateName(), "Idle");
    EXPECT_EQ(a.GetInteger("Talk"), 4);
    LogCapture log;
    EXPECT_FALSE(a.SetTrigger("Attack"));  // the old controller's parameter is gone
    EXPECT_TRUE(a.Play("Talk"));
    EXPECT_EQ(a.currentStateName(), "Talk");
    EXPECT_FALSE(a.Play("Attack1"));
    EXPECT_EQ(a.currentStateName(), "Talk");

    // Without a controller there is no state to name and no parameter to set, so the setter
    // reports failure.
    a.SetController(nullptr);
    EXPECT_EQ(a.currentStateName(), "");
    EXPECT_FALSE(a.SetInteger("Talk", 1));
    rig.engine.RunFrames(2);  // an empty animator is advanced harmlessly
}

// A weapon swap from inside an event handler: the controller whose event is being delivered may
// lose its last owner; the rest of the frame plays in the new controller's initial state.
TEST(AnimatorParameters, ControllerReplacedByAnEventHandlerMidFrame) {
    // The test holds on to the new controller only; it keeps no pointer to the Swing one, so the
    // swap may free that during its own event.
    auto vendor = Controller(kVendor);
    AnimatorRig rig(Controller(R"({
        "initial": "Swing",
        "states": [ { "name": "Swing", "length": 1,
                      "events": [ { "time": 0.2, "name": "Swap" }, { "time": 0.3, "name": "Late" } ] } ] })"));
    rig.log->react = [&](std::string_view name, int) {
        if (name == "Swap") rig.animator->SetController(vendor);
    };
    auto* second = rig.object->AddComponent<EventLog>();  // still receives the same event
    rig.animator->Advance(0.5f);
    EXPECT_EQ(rig.log->Names(), std::vector<std::string>{"Swap"});
    EXPECT_EQ(second->Names(), std::vector<std::string>{"Swap"});
    EXPECT_EQ(rig.animator->currentStateName(), "Idle");
    // Swap fires at 0.2 s of the 0.5 s step, and the remaining 0.3 s is 0.3 of the 1 s Idle clip.
    EXPECT_NEAR(rig.animator->normalizedTime(), 0.3f, 1e-4);
    EXPECT_EQ(rig.animator->controller(), vendor);
}

}  // namespace
}  // namespace ab::test
