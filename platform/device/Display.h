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

    // The largest inset accepted, in pixels: beyond any notch or bar of a real display.
    static constexpr int kMaxInset = 4000;
    // The share of the window's width (and height) the insets of each axis may take at most:
    // a phone's notch and home bar take a tenth, and the controls keep room to be reached.
    static constexpr float kMaxInsetShare = 0.5f;

    static void SetInsets(const Insets& insets);
    static const Insets& insets();
    // The safe rectangle of a window of `size` pixels; insets that would take more than
    // kMaxInsetShare of an axis are scaled down to that share (a window made small keeps room
    // for its buttons).
    static SafeRect SafeArea(Vec2 size);

    // "L,T,R,B": four pixel counts, 0 to kMaxInset. None with `error` saying why.
    static std::optional<Insets> ParseInsets(std::string_view text, std::string* error);
};

}  // namespace ab
