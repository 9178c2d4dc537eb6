/*
 * Steps an Engine by hand-picked frame lengths and compares the result with exact logs, step
 * counts and clock readings. HookRecorder, PhaseRecorder and RoutineMarker append to one shared
 * Log, so the order of its entries is the order in which hooks, phases and routines ran. Fixed
 * steps are paid for from an accumulator that carries its remainder into the next frame, so an
 * expected count depends on the frames before it.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"

namespace ab {
namespace {

using test::HookRecorder;
using test::PhaseRecorder;
using Log = std::vector<std::string>;

// A routine that notes the phase in which it resumes.
class RoutineMarker : public Component {
public:
    explicit RoutineMarker(Log* log) : log_(log) {}
    // The first wait begins inside the frame that runs Start, so "routine" is missing from that
    // frame's log and first shows in the next one, between Update and navigation.
    void Start() override { StartRoutine(Run()); }
    Routine Run() {
        for (;;) {
            co_await NextFrame();
            log_->push_back("routine");
        }
    }

private:
    Log* log_;
};

TEST(FrameOrder, HooksAndPhasesRunInTheDocumentedOrder) {
    Log log;
    Engine engine;
    PhaseRecorder phases(&log);
    engine.AddSystem(&phases);
    GameObject* a = engine.CreateObject("a");
    a->AddComponent<HookRecorder>(&log, "a");
    GameObject* b = engine.CreateObject("b");
    b->AddComponent<HookRecorder>(&log, "b");
    b->AddComponent<RoutineMarker>(&log);
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));

    log.clear();
    engine.Step(0.05);  // two physics steps
    const Log firstFrame{"a.Start",       "b.Start",      "input",         "a.FixedUpdate",
                         "b.FixedUpdate", "physics",      "a.FixedUpdate", "b.FixedUpdate",
                         "physics",       "a.Update",     "b.Update",      "navigation",
                         "animation",     "a.LateUpdate", "b.LateUpdate",  "draw"};
    EXPECT_EQ(log, firstFrame);

    log.clear();
    engine.Step(0.005);  // accumulator 0.01 + 0.005: no physics step this frame
    const Log secondFrame{"input",     "a.Update",     "b.Update",     "routine", "navigation",
                          "animation", "a.LateUpdate", "b.LateUpdate", "draw"};
    EXPECT_EQ(log, secondFrame);
}

TEST(FrameOrder, PhysicsStepCountFollowsTheAccumulator) {
    struct Case {
        double frame;
        int frames;
        std::vector<int> steps;
    };
    // At 0.05 the remainder alternates: 0.05 gives 2 steps and leaves 0.01, then 0.06 gives 3 and
    // leaves nothing. At 1/60 the sixth frame brings the accumulator to just 0.02, so rounding
    // must not cost it its step.
    const Case cases[] = {
        {1.0 / 60.0, 6, {0, 1, 1, 1, 1, 1}},  // 50 steps per 60 frames
        {0.05, 4, {2, 3, 2, 3}},
        {0.1, 3, {5, 5, 5}},
        {0.02, 3, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        Engine engine;
        std::vector<int> seen;
        for (int i = 0; i < c.frames; ++i) {
            engine.Step(c.frame);
            seen.push_back(engine.physicsStepsLastFrame());
        }
        EXPECT_EQ(seen, c.steps) << "frame " << c.frame;
    }
    Engine engine;
    int total = 0;
    for (int i = 0; i < 60; ++i) {
        engine.Step(1.0 / 60.0);
        total += engine.physicsStepsLastFrame();
    }
    EXPECT_EQ(total, 50);
}

TEST(FrameOrder, FixedStepsSeeTheirOwnTimeAndStepLength) {
    struct TimeProbe : Component {
        std::vector<std::pair<float, float>> fixed, frame;
        void FixedUpdate() override { fixed.emplace_back(Time::time(), Time::deltaTime()); }
        void Update() override { frame.emplace_back(Time::time(), Time::deltaTime()); }
    };
    Engine engine;
    auto* probe = engine.CreateObject("probe")->AddComponent<TimeProbe>();
    engine.Step(0.05);
    // FixedUpdate reads the clock of its own step, 0.02 then 0.04, while Update in the same frame
    // reads 0.05.
    ASSERT_EQ(probe->fixed.size(), 2u);
    EXPECT_FLOAT_EQ(probe->fixed[0].first, 0.02f);
    EXPECT_FLOAT_EQ(probe->fixed[1].first, 0.04f);
    EXPECT_FLOAT_EQ(probe->fixed[0].second, 0.02f);
    ASSERT_EQ(probe->frame.size(), 1u);
    EXPECT_FLOAT_EQ(probe->frame[0].first, 0.05f);
    EXPECT_FLOAT_EQ(probe->frame[0].second, 0.05f);
}

TEST(FrameOrder, ComponentsCreatedDuringAFrameStartBeforeTheirFirstUpdate) {
    Log log;
    Engine engine;
    struct Spawner : Component {
        Log* log;
        bool done = false;
        explicit Spawner(Log* l) : log(l) {}
        void Update() override {
            if (done) return;
            done = true;
            gameObject().engine().CreateObject("late")->AddComponent<HookRecorder>(log, "late");
        }
    };
    engine.CreateObject("spawner")->AddComponent<Spawner>(&log);
    // A frame of 1/60 is too short for a fixed step; its 0.0167 plus the next 0.02 pays for one,
    // hence the single FixedUpdate below. The spawned object starts in this frame but gets its
    // first Update in the next.
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(log, (Log{"late.Awake", "late.OnEnable", "late.Start"}));
    log.clear();
    engine.Step(0.02);
    EXPECT_EQ(log, (Log{"late.FixedUpdate", "late.Update", "late.LateUpdate"}));
}

}  // namespace
}  // namespace ab
