#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Mathf.h"
#include "platform/input/Key.h"
#include "platform/input/PointerEvent.h"

namespace ab {

// One frame's input as the game reads it: what InputState::NextFrame made of everything fed
// since the frame before. A replay keeps these, frame by frame, and puts them back.
struct InputFrame {
    std::bitset<kKeyCount> held, down, up;
    std::bitset<kPadButtonCount> padHeld, padDown, padUp;
    std::array<float, kPadAxisCount> axes{};
    std::vector<PointerEvent> pointerEvents;  // in the order they happened
    std::vector<std::int64_t> pointersDown;   // ids of the pointers down at the frame's end
    std::string text;
    float wheel = 0.f;  // notches turned, over the hover position
    Vec2 screen{1280, 720};
    std::optional<Vec2> hover;
    int padCount = 0;
    bool quit = false;

    bool operator==(const InputFrame&) const = default;
};

// The raw state of the keyboard, the pointers and the game controllers, frame by frame, with
// no window behind it: the SDL pump feeds it in the windowed game; tests and the autopilot feed
// it by hand. Everything fed between two NextFrame() calls becomes visible together at the
// second call, so a key pressed and released within one frame still reads as "went down".
//
//   state.SetKey(Key::Space, true);   // fed (device layer or test)
//   state.NextFrame();                // frame boundary (InputSystem::PollInput)
//   state.GetKeyDown(Key::Space);     // true for this one frame
class InputState {
public:
    // ---- feeding -------------------------------------------------------------------------
    // A press or release; feeding the state a key already has is ignored (key repeat).
    void SetKey(Key key, bool down);
    // A press and release within one frame (what a quick tap looks like to a slow frame).
    void TapKey(Key key);
    void SetPadButton(PadButton button, bool down);
    void TapPadButton(PadButton button);
    // Axis value, clamped to -1..1 (triggers 0..1); see PadAxis for the directions.
    void SetPadAxis(PadAxis axis, float value);
    void SetPadCount(int connected) { pendingPadCount_ = connected < 0 ? 0 : connected; }
    // Pointers in window points (see PointerEvent). A Move or Up for a pointer that is not down
    // is ignored; a second Down for a pointer already down is ignored.
    void PointerDown(std::int64_t id, Vec2 position);
    void PointerMove(std::int64_t id, Vec2 position);
    void PointerUp(std::int64_t id, Vec2 position);
    // Lifts every pointer with a Cancel and releases every key and button (focus lost).
    void ReleaseAll();
    // Typed text (UTF-8) for the focused input field.
    void AddText(std::string_view utf8) { pendingText_ += utf8; }
    // Mouse wheel notches turned (positive: away from the user, which scrolls up).
    void AddWheel(float notches) { pendingWheel_ += notches; }
    void RequestQuit() { pendingQuit_ = true; }
    // Window size in points; also the space of pointer positions.
    void SetScreenSize(Vec2 size) { pendingScreen_ = size; }
    // Where the mouse is over the window, buttons up or down (none once it has left the
    // window): what widgets under it show as hovered.
    void SetHoverPosition(std::optional<Vec2> position) { pendingHover_ = position; }

    // ---- the frame boundary --------------------------------------------------------------
    void NextFrame();
    // The whole of this frame's input (what the readers below read).
    const InputFrame& frame() const { return frame_; }
    // Replaces this frame's input, as NextFrame made it, with `frame` (a replay's); what was
    // fed and not yet made a frame's stays for the next NextFrame.
    void ReplaceFrame(const InputFrame& frame) { frame_ = frame; }

    // ---- reading (this frame) ------------------------------------------------------------
    bool GetKey(Key key) const { return frame_.held.test(Index(key)); }
    bool GetKeyDown(Key key) const { return frame_.down.test(Index(key)); }
    bool GetKeyUp(Key key) const { return frame_.up.test(Index(key)); }
    bool GetPadButton(PadButton b) const { return frame_.padHeld.test(Index(b)); }
    bool GetPadButtonDown(PadButton b) const { return frame_.padDown.test(Index(b)); }
    float GetPadAxis(PadAxis axis) const { return frame_.axes[Index(axis)]; }
    int padCount() const { return frame_.padCount; }
    // Pointer steps of this frame in the order they happened.
    const std::vector<PointerEvent>& pointerEvents() const { return frame_.pointerEvents; }
    bool IsPointerDown(std::int64_t id) const;
    const std::string& text() const { return frame_.text; }
    // Wheel notches turned this frame, over the hover position.
    float wheel() const { return frame_.wheel; }
    bool quitRequested() const { return frame_.quit; }
    Vec2 screenSize() const { return frame_.screen; }
    const std::optional<Vec2>& hoverPosition() const { return frame_.hover; }

private:
    template <typename E>
    static size_t Index(E e) {
        return static_cast<size_t>(e);
    }
    struct Pointer {
        std::int64_t id;
        Vec2 position;
    };

    // Live values, changed by feeding; promoted at NextFrame.
    std::bitset<kKeyCount> liveHeld_, pendingDown_, pendingUp_;
    std::bitset<kPadButtonCount> livePadHeld_, pendingPadDown_, pendingPadUp_;
    std::array<float, kPadAxisCount> liveAxes_{};
    std::vector<Pointer> livePointers_;
    std::vector<PointerEvent> pendingPointerEvents_;
    std::string pendingText_;
    float pendingWheel_ = 0.f;
    Vec2 pendingScreen_{1280, 720};
    std::optional<Vec2> pendingHover_;
    int pendingPadCount_ = 0;
    bool pendingQuit_ = false;

    InputFrame frame_;  // this frame's values
};

}  // namespace ab
