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

    // ---- reading (this frame) ------------------------------------------------------------
    bool GetKey(Key key) const { return held_.test(Index(key)); }
    bool GetKeyDown(Key key) const { return down_.test(Index(key)); }
    bool GetKeyUp(Key key) const { return up_.test(Index(key)); }
    bool GetPadButton(PadButton b) const { return padHeld_.test(Index(b)); }
    bool GetPadButtonDown(PadButton b) const { return padDown_.test(Index(b)); }
    float GetPadAxis(PadAxis axis) const { return axes_[Index(axis)]; }
    int padCount() const { return padCount_; }
    // Pointer steps of this frame in the order they happened.
    const std::vector<PointerEvent>& pointerEvents() const { return pointerEvents_; }
    bool IsPointerDown(std::int64_t id) const;
    const std::string& text() const { return text_; }
    // Wheel notches turned this frame, over the hover position.
    float wheel() const { return wheel_; }
    bool quitRequested() const { return quit_; }
    Vec2 screenSize() const { return screen_; }
    const std::optional<Vec2>& hoverPosition() const { return hover_; }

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

    // This frame's values.
    std::bitset<kKeyCount> held_, down_, up_;
    std::bitset<kPadButtonCount> padHeld_, padDown_, padUp_;
    std::array<float, kPadAxisCount> axes_{};
    std::vector<PointerEvent> pointerEvents_;
    std::vector<std::int64_t> pointersDown_;
    std::string text_;
    float wheel_ = 0.f;
    Vec2 screen_{1280, 720};
    std::optional<Vec2> hover_;
    int padCount_ = 0;
    bool quit_ = false;
};

}  // namespace ab
