#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Mathf.h"

namespace ab {

// The part of the display the game may put its controls in, away from notches and rounded
// corners. A desktop window has none of those, so its safe area is the whole window; the
// insets set here (`--safe-area L,T,R,B`) shrink it as a notched phone would, so layouts can be
// tried on the desktop.
class Display {
public:
    // Pixels cut from each edge of the window.
    struct Insets {
        float left = 0, top = 0, right = 0, bottom = 0;
        bool operator==(const Insets&) const = default;
    };
    // The safe rectangle in pixels, origin at the bottom-left corner of the window: x from
    // xMin to xMax, y from yMin to yMax.
    struct SafeRect {
        float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
        bool operator==(const SafeRect&) const = default;
    };

    static void SetInsets(const Insets& insets);
    static const Insets& insets();
    // The safe rectangle of a window of `size` pixels; insets larger than the window leave an
    // empty rectangle at the window's centre line, never an inverted one.
    static SafeRect SafeArea(Vec2 size);

    // "L,T,R,B": four non-negative pixel counts. None with `error` saying why.
    static std::optional<Insets> ParseInsets(std::string_view text, std::string* error);
};

}  // namespace ab
