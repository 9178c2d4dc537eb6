#include <gtest/gtest.h>

#include <cmath>

#include "tests/platform/animation/AnimatorTestSupport.h"

namespace ab::test {
namespace {

// A 1 s looping clip played at speed 2 with an event 0.4 s into it: the event is due at 0.2 s of
// game time and again every 0.5 s. Whatever the frame length, it fires in the first frame that
// reaches its moment, once per loop. (Six float frames of 0.1 s fall a hair short of the float
// 0.6 s mark: that event is due in the sixth frame all the same.)
TEST(AnimatorEvents, FireAtTheirScaledClipTimeOncePerLoop) {
    struct Case {
        float speed, eventTime;
        std::vector<double> frames;
    };
    for (const Case& c :
         {Case{2, 0.4f, {1 / 60.0, 1 / 30.0, 0.05, 0.07, 0.25}}, Case{1, 0.6f, {0.1, 0.02}}}) {
        const auto controller = Controller(
            R"({ "initial": "Swing", "states": [ { "name": "Swing", "length": 1, "loop": true,
                 "speed": )" +
            std::to_string(c.speed) + R"(, "events": [ { "time": )" + std::to_string(c.eventTime) +
            R"(, "name": "Hit", "value": 7 } ] } ] })");
        for (double frame : c.frames) {
            SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", frame " << frame);
            AnimatorRig rig(controller);
            rig.RunUntil(1.25, frame);
            std::vector<double> due;
            for (double t = c.eventTime / c.speed; t <= 1.25 + 1e-9; t += 1 / c.speed)
                due.push_back(t);
            ASSERT_EQ(rig.log->entries.size(), due.size());
            for (size_t i = 0; i < due.size(); ++i) {
                // The frame that fires it ends at or after its moment and began before it.
                const double firstFrameEnd = std::ceil(due[i] / frame - 1e-3) * frame;
                EXPECT_NEAR(rig.log->entries[i].time, firstFrameEnd, 1e-4) << "event " << i;
                EXPECT_EQ(rig.log->entries[i].value, 7);
            }
        }
    }
}

TEST(AnimatorEvents, OneFrameFiresEveryEventItCrossesInOrderAlsoAcrossTheLoopWrap) {
    AnimatorRig rig(Controller(R"({
        "initial": "Loop",
        "states": [ { "name": "Loop", "length": 1, "loop": true,
                      "events": [ { "time": 0.9, "name": "C" },
                                  { "time": 0.2, "name": "B1" },
                                  { "time": 0.2, "name": "B2" },
                                  { "time": 0.05, "name": "A" } ] } ] })"));
    rig.animator->Advance(0.3f);  // A, then both events at 0.2 in file order
    EXPECT_EQ(rig.log->Names(), (std::vector<std::string>{"A", "B1", "B2"}));
    rig.log->entries.clear();
    rig.animator->Advance(0.85f);  // 0.3 -> 1.15: C, the wrap, A
    EXPECT_EQ(rig.log->Names(), (std::vector<std::string>{"C", "A"}));
    rig.log->entries.clear();
    rig.animator->Advance(2.f);  // two whole loops: 0.2 (B1 B2) 0.9 (C) 1.05 (A) …
    EXPECT_EQ(rig.log->Names(),
              (std::vector<std::string>{"B1", "B2", "C", "A", "B1", "B2", "C", "A"}));
}

TEST(AnimatorEvents, StartAndEndEventsOfAClipFireOnce) {
    AnimatorRig rig(Controller(R"({
        "initial": "Fade",
        "states": [ { "name": "Fade", "length": 0.5,
                      "events": [ { "time": 0.5, "name": "OnFadeComplete" },
                                  { "time": 0, "name": "Begin" } ] } ] })"));
    rig.animator->Advance(0.f);  // the first play of a state reaches its time-0 events
    EXPECT_EQ(rig.log->Names(), (std::vector<std::string>{"Begin"}));
    rig.animator->Advance(0.5f);
    rig.animator->Advance(1.f);  // holding the last pose fires nothing more
    EXPECT_EQ(rig.log->Names(), (std::vector<std::string>{"Begin", "OnFadeComplete"}));
    EXPECT_FLOAT_EQ(rig.animator->clipTimeSeconds(), 0.5f);
    EXPECT_FLOAT_EQ(rig.animator->normalizedTime(), 3.f);
}

// A handler that switches its animator off (the combatant hides its model) ends the animator's
// frame after that event; switched on again, it goes on from where it stopped.
TEST(AnimatorEvents, AHandlerThatDisablesTheAnimatorEndsItsFrame) {
    AnimatorRig rig(Controller(R"({
        "initial": "S",
        "states": [ { "name": "S", "length": 1,
                      "events": [ { "time": 0.1, "name": "Off" }, { "time": 0.2, "name": "Later" } ] } ] })"));
    rig.log->react = [&](std::string_view name, int) {
        if (name == "Off") rig.animator->SetEnabled(false);
    };
    rig.animator->Advance(0.5f);
    EXPECT_EQ(rig.log->Names(), std::vector<std::string>{"Off"});
    EXPECT_NEAR(rig.animator->normalizedTime(), 0.1f, 1e-4);
    rig.animator->SetEnabled(true);
    rig.animator->Advance(0.15f);
    EXPECT_EQ(rig.log->Names(), (std::vector<std::string>{"Off", "Later"}));
}

// Playback speed = clip speed × the state's float parameter, and the whole animator × `speed`.
TEST(AnimatorEvents, SpeedParameterAndAnimatorSpeedScalePlayback) {
    const auto controller = Controller(R"({
        "initial": "Run",
        "parameters": { "MoveSpeed": { "type": "float", "default": 1 } },
        "states": [ { "name": "Run", "length": 1, "loop": true, "speed": 1.5,
                      "speedParameter": "MoveSpeed",
                      "events": [ { "time": 0.6, "name": "Step" } ] } ] })");
    struct Case {
        float moveSpeed, animatorSpeed;
        std::vector<double> stepsAt;  // game seconds at which "Step" is due within 1 s
    };
    for (const Case& c : {Case{1.f, 1.f, {0.4}}, Case{0.5f, 1.f, {0.8}},
                          Case{2.f, 1.f, {0.2, 0.2 + 1 / 3.0, 0.2 + 2 / 3.0}},
                          Case{1.f, 0.5f, {0.8}}, Case{0.f, 1.f, {}}, Case{1.f, -1.f, {}}}) {
        SCOPED_TRACE(testing::Message() << c.moveSpeed << " x " << c.animatorSpeed);
        AnimatorRig rig(controller);
        rig.animator->SetFloat("MoveSpeed", c.moveSpeed);
        rig.animator->speed = c.animatorSpeed;
        rig.RunUntil(1.0, 0.02);
        const float rate = 1.5f * c.moveSpeed * std::max(0.f, c.animatorSpeed);
        EXPECT_NEAR(rig.animator->normalizedTime(), rate, 1e-4);
        ASSERT_EQ(rig.log->entries.size(), c.stepsAt.size());
        for (size_t i = 0; i < c.stepsAt.size(); ++i)
            EXPECT_NEAR(rig.log->entries[i].time, c.stepsAt[i], 0.02 + 1e-4);
    }
}

}  // namespace
}  // namespace ab::test
