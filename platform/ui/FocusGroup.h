#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/input/Key.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiRect.h"

namespace ab {

class Button;
class Canvas;
class InputState;

// A panel that the keyboard and a game controller can drive as well as the pointer. While
// panels with a focus group are shown, the topmost one (the highest canvas sortingOrder, then
// the one shown last) takes the navigation keys, through the UiSystem:
//   arrows, d-pad, left stick        the focus moves to the nearest button in that direction
//                                    (the stick once per push past kStickPush)
//   Tab, Shift+Tab                   the next or previous button in reading order (rows from
//                                    the top, each row from the left), wrapping
//   Enter, Space, controller A       presses the focused button
//   Escape, controller B             runs onCancel when it is set (Escape then no longer counts
//                                    as this frame's back key)
// The buttons are the active, interactable Buttons under the group's object. The focus starts
// on `firstSelected` (else the first button in reading order) and moves on by itself when its
// button hides.
// The focused button is outlined once a navigation key was used, until the pointer goes down.
// While a group with `capturesControls` is on top, the game's own controls (joystick, attack
// and ability buttons) get no keyboard or controller input.
class FocusGroup : public Component {
public:
    static constexpr float kStickPush = 0.6f;      // a stick pushed this far moves the focus once
    static constexpr float kStickRelease = 0.35f;  // and must come back below this first

    std::function<void()> onCancel;
    bool capturesControls = true;
    // Enter, Space and A press the focused button only once the outline shows (after a
    // navigation key): for a panel that opens in the middle of a fight, where Space and A
    // were just the attack and must not pick its first button unseen. Each showing starts
    // without the outline.
    bool pressNeedsOutline = false;
    // Each showing takes no input that was already down when it appeared: a key or controller
    // button pressed in the frame it opened (or held since before: a key only goes down again
    // after it was let go) and a stick pushed as it opened count only once let go, so an attack
    // held into an offer, or the press that opened it, never presses one of its buttons. (A
    // pointer already down belongs to the widget it went down on, never to this panel.)
    bool armOnRelease = false;
    Ref<Button> firstSelected;

    // The focused button now (re-chosen when the last one went away), or nullptr.
    Button* focused();
    void Select(Button* button);
    // Active, interactable buttons in hierarchy order.
    std::vector<Button*> Buttons() const;
    // The same in reading order: by rows on the screen from the top (a button joins a row when
    // its middle lies within the height of the row's first one), each row from the left.
    std::vector<Button*> ReadingOrder() const;
    // Whether the outline is shown.
    bool showsFocus() const { return showFocus_; }
    // The canvas this group draws in (the nearest above it), or nullptr.
    Canvas* canvas() const;
    // When it was shown last: the later of two groups on one sorting order is on top.
    std::uint64_t shownOrder() const { return shownOrder_; }

    // The UiSystem's call for the topmost group, once per input phase. True when Escape or B
    // was taken by onCancel.
    bool Navigate(const InputState& input);
    // The pointer went down somewhere: the outline goes until the next navigation key.
    void PointerUsed() { showFocus_ = false; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Button* Neighbour(Button* from, Vec2 direction) const;
    // This frame's presses, unless the group was shown in this frame (armOnRelease).
    bool KeyDown(const InputState& input, Key key) const;
    bool PadDown(const InputState& input, PadButton button) const;
    bool OpenedThisFrame() const;

    Ref<Button> focused_;
    // The left stick as four direction presses: -1 none, else the index of the direction held.
    int StickDirection(const InputState& input);

    bool showFocus_ = false;
    std::uint64_t shownOrder_ = 0;
    int stickHeld_ = -1;
    std::int64_t shownFrame_ = -1;
};

}  // namespace ab
