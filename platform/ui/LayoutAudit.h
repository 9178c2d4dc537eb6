#pragma once

#include <string>
#include <vector>

#include "platform/ui/UiRect.h"
#include "platform/ui/UiTree.h"

namespace ab {

class GameObject;
class TextMeasurer;
class UiSystem;

// Looks at the screen as laid out now, from the widget tree (nothing is drawn), for what a
// player would take for an unfinished screen:
//   texts     a label that does not fit its box within its shrink limit (TextFit), or whose
//             letters lie under or over a control that is not their own
//   overlap   two controls a finger can reach overlapping, or a control covered by another
//             (not one under a panel, such as a dialog's shade, that covers it whole)
//   safe area a reachable control reaching outside the safe area (or the window)
//   window    a panel or picture reaching off the window (a backdrop that covers it whole,
//             ScreenFill, excepted)
//   focus     a stop of the focus group on top that can be neither seen nor tapped (hidden
//             under a panel or outside the window), unless a scroll view has it out of view
// A control is a Button, InputField, Slider or VirtualJoystick that accepts the pointer; one
// is reachable when the topmost widget at the middle of its visible part is the control or a
// part of it, so controls under a modal panel do not count. Each problem is one line naming
// the widgets by their paths.
class LayoutAudit {
public:
    static constexpr float kTolerance = 1.f;  // points two rectangles may share or poke out by

    struct Control {
        GameObject* object = nullptr;
        UiRect rect;  // the part not clipped away
        bool reachable = false;
        bool underPanel = false;  // a panel (a dialog's shade) drawn later covers all of it
        bool clipped = false;     // a scroll view or mask cuts part of it away
    };

    // Every control on the screen-space canvases now, in drawing order.
    static std::vector<Control> Controls(const std::vector<UiNode>& nodes);
    // The problems of the screen now; none when it is finished. `measurer` (may be null: no
    // text check) measures as the painter would; `safeArea` is in window points.
    static std::vector<std::string> Check(const UiSystem& ui, const TextMeasurer* measurer,
                                          const UiRect& safeArea);
    // "Canvas/Panel/Button": the object's name and those of its parents.
    static std::string PathOf(const GameObject& object);
};

}  // namespace ab
