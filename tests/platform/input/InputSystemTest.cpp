/*
 * Runs InputSystem inside a stepping Engine instead of calling it alone. During a Step the system
 * pulls events from ScriptedSource into its InputState, and ControlsReader then notes what game
 * code sees in that same Step. A Step with nothing queued acts as a quiet frame, which tells
 * one-shot edges apart from keys that are still held.
 */
#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/scene/Engine.h"

namespace ab {
namespace {

// A source that feeds whatever the test queued, the way the SDL pump does during PollInput.
class ScriptedSource : public InputSource {
public:
    // Used for one Pump and then cleared, so a later Step feeds nothing unless the test queues
    // again.
    std::function<void(InputState&)> next;
    void Pump(InputState& state) override {
        if (next) next(state);
        next = nullptr;
    }
};

// Records what game code sees in Update of the same frame.
class ControlsReader : public Component {
public:
    void Update() override {
        seenBack = InputSystem::BackKeyDown(engine());
        seenMove = InputSystem::Of(engine())->controls().move;
    }
    bool seenBack = false;
    Vec2 seenMove{0};
};

struct InputSystemTest : ::testing::Test {
    InputSystemTest() {
        engine.SetService<InputSystem>(&input);
        engine.AddSystem(&input);
        reader = engine.CreateObject("reader")->AddComponent<ControlsReader>();
    }
    // Declaration order matters: input takes the address of source, and engine holds a pointer to
    // input. Members are destroyed in reverse, so the engine goes before the system it refers to.
    ScriptedSource source;
    InputSystem input{&source};
    Engine engine;
    ControlsReader* reader;
};

TEST_F(InputSystemTest, EventsPumpedInTheInputPhaseReachGameCodeInTheSameFrame) {
    source.next = [](InputState& s) {
        s.SetKey(Key::Escape, true);
        s.SetKey(Key::W, true);
    };
    engine.Step(1.0 / 60);
    EXPECT_TRUE(reader->seenBack);
    EXPECT_EQ(reader->seenMove, Vec2(0, 1));
    engine.Step(1.0 / 60);
    EXPECT_FALSE(reader->seenBack) << "the back key went down only once";
    EXPECT_EQ(reader->seenMove, Vec2(0, 1)) << "W is still held";
}

TEST_F(InputSystemTest, QuitAndF11RaiseTheirCallbacksOnce) {
    int quits = 0, toggles = 0;
    input.onQuit = [&] { ++quits; };
    input.onToggleFullscreen = [&] { ++toggles; };
    source.next = [](InputState& s) {
        s.RequestQuit();
        s.SetKey(Key::F11, true);
    };
    // No key-up is fed, so F11 is still held in the second Step; the counts stay at 1 because the
    // callbacks follow the press and the request, not the held state.
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(toggles, 1);
}

TEST(InputSystemHeadless, WithoutASystemTheBackKeyNeverReadsAsDown) {
    Engine engine;
    EXPECT_EQ(InputSystem::Of(engine), nullptr);
    EXPECT_FALSE(InputSystem::BackKeyDown(engine));
}

}  // namespace
}  // namespace ab
