/*
 * Pins down how InputState turns fed events into per-frame input. Setters collect changes that
 * stay hidden until NextFrame publishes them; the getters then report what is held, plus down and
 * up edges that last for that one frame. Pointer steps, text and quit requests follow the same
 * rhythm and are gone after the next NextFrame. The tests therefore feed, call NextFrame, and then
 * read.
 */
#include <gtest/gtest.h>

#include "platform/input/InputState.h"

namespace ab {
namespace {

using Phase = PointerEvent::Phase;

TEST(InputState, FedEventsBecomeVisibleAtTheFrameBoundaryAndEdgesLastOneFrame) {
    InputState s;
    s.SetKey(Key::W, true);
    EXPECT_FALSE(s.GetKey(Key::W)) << "nothing is visible before NextFrame";
    s.NextFrame();
    EXPECT_TRUE(s.GetKey(Key::W));
    EXPECT_TRUE(s.GetKeyDown(Key::W));
    s.NextFrame();
    EXPECT_TRUE(s.GetKey(Key::W)) << "still held";
    EXPECT_FALSE(s.GetKeyDown(Key::W)) << "the press edge lasts one frame";
    s.SetKey(Key::W, false);
    s.NextFrame();
    EXPECT_FALSE(s.GetKey(Key::W));
    EXPECT_TRUE(s.GetKeyUp(Key::W));
}

// A tap is a press and a release inside one frame. The key is already up when the frame is
// published, so the held state alone would lose it; the down edge has to be kept separately.
TEST(InputState, ATapWithinOneFrameStillReadsAsWentDown) {
    InputState s;
    s.TapKey(Key::Space);
    s.TapPadButton(PadButton::A);
    s.NextFrame();
    EXPECT_TRUE(s.GetKeyDown(Key::Space));
    EXPECT_FALSE(s.GetKey(Key::Space));
    EXPECT_TRUE(s.GetPadButtonDown(PadButton::A));
    EXPECT_FALSE(s.GetPadButton(PadButton::A));
}

TEST(InputState, RepeatedPressOfAHeldKeyIsNotANewPress) {
    InputState s;
    s.SetKey(Key::J, true);
    s.NextFrame();
    s.SetKey(Key::J, true);  // what key repeat would look like
    s.NextFrame();
    EXPECT_FALSE(s.GetKeyDown(Key::J));
    EXPECT_TRUE(s.GetKey(Key::J));
}

// Of the seven calls three are ignored, leaving four events in feed order: finger down, mouse
// down, finger move, finger up. Each pointer id has its own down state, so the mouse press between
// the finger's steps disturbs neither.
TEST(InputState, PointerStepsKeepTheirOrderAndStrayStepsAreIgnored) {
    InputState s;
    s.PointerMove(7, {1, 1});  // not down: ignored
    s.PointerUp(7, {1, 1});    // not down: ignored
    s.PointerDown(7, {10, 20});
    s.PointerDown(7, {11, 21});  // already down: ignored
    s.PointerDown(PointerEvent::kMouse, {5, 5});
    s.PointerMove(7, {30, 40});
    s.PointerUp(7, {31, 41});
    s.NextFrame();
    const auto& ev = s.pointerEvents();
    ASSERT_EQ(ev.size(), 4u);
    EXPECT_EQ(ev[0].phase, Phase::Down);
    EXPECT_EQ(ev[0].position, Vec2(10, 20));
    EXPECT_EQ(ev[1].id, PointerEvent::kMouse);
    EXPECT_EQ(ev[2].phase, Phase::Move);
    EXPECT_EQ(ev[3].phase, Phase::Up);
    // Reflects the state after the whole frame: finger 7 went down and up within it, while the
    // mouse was never lifted.
    EXPECT_FALSE(s.IsPointerDown(7));
    EXPECT_TRUE(s.IsPointerDown(PointerEvent::kMouse));
    s.NextFrame();
    EXPECT_TRUE(s.pointerEvents().empty());
}

TEST(InputState, ReleaseAllCancelsPointersAndLiftsKeysAndSticks) {
    InputState s;
    s.SetKey(Key::D, true);
    s.SetPadButton(PadButton::X, true);
    s.SetPadAxis(PadAxis::LeftX, 0.9f);
    s.PointerDown(3, {1, 2});
    // Publishes the holds first, so the release shows up as a key-up edge and the pointer's Down
    // event is out of the list before its Cancel arrives.
    s.NextFrame();
    s.ReleaseAll();
    s.NextFrame();
    EXPECT_FALSE(s.GetKey(Key::D));
    EXPECT_TRUE(s.GetKeyUp(Key::D));
    EXPECT_FALSE(s.GetPadButton(PadButton::X));
    EXPECT_EQ(s.GetPadAxis(PadAxis::LeftX), 0.f);
    ASSERT_EQ(s.pointerEvents().size(), 1u);
    EXPECT_EQ(s.pointerEvents()[0].phase, Phase::Cancel);
    EXPECT_FALSE(s.IsPointerDown(3));
}

TEST(InputState, AxesAreClampedToTheirRanges) {
    InputState s;
    s.SetPadAxis(PadAxis::LeftX, -3.f);
    s.SetPadAxis(PadAxis::TriggerLeft, -0.5f);
    s.NextFrame();
    EXPECT_EQ(s.GetPadAxis(PadAxis::LeftX), -1.f);
    EXPECT_EQ(s.GetPadAxis(PadAxis::TriggerLeft), 0.f);
}

TEST(InputState, TextAndQuitAreOneFrameEvents) {
    InputState s;
    // Pieces added in one frame are joined in order, so text() holds these two bytes followed by
    // the three of the next call.
    s.AddText("ab");
    s.AddText("\xE0\xB8\x81");  // a Thai letter
    s.RequestQuit();
    s.NextFrame();
    EXPECT_EQ(s.text(), "ab\xE0\xB8\x81");
    EXPECT_TRUE(s.quitRequested());
    s.NextFrame();
    EXPECT_EQ(s.text(), "");
    EXPECT_FALSE(s.quitRequested());
}

}  // namespace
}  // namespace ab
