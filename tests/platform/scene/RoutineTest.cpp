/*
 * Starts coroutines on components, steps the engine and reads back when they resumed and how many
 * are still live. A routine belongs to the component that started it: it ends by returning, by
 * StopRoutine, or when its object is deactivated or removed. Once ended it is not resumed, so the
 * code after its pending co_await does not run.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Ref.h"

namespace ab {
namespace {

class Waiter : public Component {
public:
    std::vector<double> resumedAt;
    bool finished = false;
    bool flag = false;

    // The second wait counts from the frame in which the first one resumed, not from the start, so
    // overshoot adds up: with 0.2 s frames, 0.6 and then 1.2.
    Routine WaitHalfSecondTwice() {
        co_await Seconds(0.5);
        resumedAt.push_back(Time::timeAsDouble());
        co_await Seconds(0.5);
        resumedAt.push_back(Time::timeAsDouble());
        finished = true;
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            resumedAt.push_back(Time::timeAsDouble());
        }
    }
    Routine UntilFlag() {
        co_await Until([this] { return flag; });
        finished = true;
    }
};

TEST(Routine, SecondsResumeInTheFirstFrameAtOrAfterTheDelay) {
    struct Case {
        double frame;
        double first, second;
    };
    // Frames of 1/60 s reach 0.5 s at frame 30 (up to rounding); frames of 0.2 s reach it at
    // 0.6 s and then 1.2 s (0.6 + 0.5 = 1.1 is not a frame boundary).
    const Case cases[] = {{1.0 / 60.0, 0.5, 1.0}, {0.2, 0.6, 1.2}, {0.1, 0.5, 1.0}};
    for (const Case& c : cases) {
        Engine engine;
        auto* w = engine.CreateObject("w")->AddComponent<Waiter>();
        w->StartRoutine(w->WaitHalfSecondTwice());
        for (int i = 0; i < 200 && !w->finished; ++i)
            engine.Step(c.frame);
        ASSERT_EQ(w->resumedAt.size(), 2u);
        EXPECT_NEAR(w->resumedAt[0], c.first, 1e-6) << c.frame;
        EXPECT_NEAR(w->resumedAt[1], c.second, 1e-6) << c.frame;
        EXPECT_GE(w->resumedAt[0] + 1e-6, 0.5) << "never earlier";
    }
}

TEST(Routine, EndsWhenItsObjectIsDestroyedOrDeactivated) {
    Engine engine;
    GameObject* a = engine.CreateObject("a");
    auto* wa = a->AddComponent<Waiter>();
    wa->StartRoutine(wa->Forever());
    GameObject* b = engine.CreateObject("b");
    auto* wb = b->AddComponent<Waiter>();
    wb->StartRoutine(wb->Forever());
    // Started between frames, each routine resumes in the very next one, hence 3 resumes in 3
    // frames.
    engine.RunFrames(3);
    EXPECT_EQ(wa->resumedAt.size(), 3u);
    EXPECT_EQ(engine.routines().liveCount(), 2u);

    b->SetActive(false);
    // Deactivation ends the routine inside SetActive, with no Step needed.
    EXPECT_EQ(engine.routines().liveCount(), 1u);
    b->SetActive(true);  // reactivation does not revive the routine
    engine.Destroy(a);
    engine.RunFrames(3);
    EXPECT_EQ(wb->resumedAt.size(), 3u);
    EXPECT_EQ(engine.routines().liveCount(), 0u);

    EXPECT_FALSE(b->GetComponent<Waiter>()->StartRoutine(wb->Forever()).valid() == false);
    b->SetActive(false);
    EXPECT_FALSE(wb->StartRoutine(wb->Forever()).valid()) << "inactive objects start nothing";
}

TEST(Routine, AStoppedRoutineNeverResumes) {
    Engine engine;
    auto* w = engine.CreateObject("w")->AddComponent<Waiter>();
    RoutineHandle h = w->StartRoutine(w->WaitHalfSecondTwice());
    EXPECT_TRUE(engine.routines().IsRunning(h));
    engine.RunFrames(10);
    w->StopRoutine(h);
    EXPECT_FALSE(engine.routines().IsRunning(h));
    // Two seconds run past both waits, at 0.5 and 1.0, so an empty list shows that neither
    // resumed.
    engine.RunFor(2.0);
    EXPECT_TRUE(w->resumedAt.empty());
    w->StopRoutine(h);  // stopping twice is harmless
    w->StopRoutine(RoutineHandle{});
}

TEST(Routine, UntilWaitsForItsCondition) {
    Engine engine;
    auto* w = engine.CreateObject("w")->AddComponent<Waiter>();
    w->StartRoutine(w->UntilFlag());
    engine.RunFrames(5);
    EXPECT_FALSE(w->finished);
    // Setting flag wakes nothing by itself; the routine finds it true in the next frame and leaves
    // the live count as it ends.
    w->flag = true;
    engine.RunFrames(1);
    EXPECT_TRUE(w->finished);
    EXPECT_EQ(engine.routines().liveCount(), 0u);
}

TEST(Routine, ARoutineMayDestroyItsOwnObjectOrStopItself) {
    struct SelfDestruct : Component {
        RoutineHandle self;
        int steps = 0;
        Routine Run() {
            co_await NextFrame();
            ++steps;
            gameObject().engine().Destroy(&gameObject());
            co_await NextFrame();
            ++steps;  // never reached: the object is removed at the end of the frame
        }
        Routine StopSelf() {
            co_await NextFrame();
            // Stopping itself does not cut off the running code: the ++steps below still runs, and
            // the routine ends at the next co_await. That is why the test expects 1, not 0 or 2.
            StopRoutine(self);
            ++steps;
            co_await NextFrame();
            ++steps;
        }
    };
    Engine engine;
    auto* s = engine.CreateObject("s")->AddComponent<SelfDestruct>();
    Ref<SelfDestruct> ref(s);
    s->StartRoutine(s->Run());
    engine.RunFrames(5);
    EXPECT_FALSE(ref);
    auto* t = engine.CreateObject("t")->AddComponent<SelfDestruct>();
    // self is filled in after StartRoutine returns, which is in time because StopSelf waits for a
    // frame before it reads it.
    t->self = t->StartRoutine(t->StopSelf());
    engine.RunFrames(5);
    EXPECT_EQ(t->steps, 1);
}

}  // namespace
}  // namespace ab
