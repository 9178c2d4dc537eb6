#pragma once

#include <string>

#include "platform/core/Mathf.h"

namespace ab {

// Where a text sits inside its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// How the painter draws one text: the font set by name ("Fonts/DEF", "Fonts/TH", "Fonts/CJK"),
// the size in window points, the colour and the placement.
struct TextStyle {
    std::string font = "Fonts/DEF";
    float size = 24.f;
    Color color{};
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = false;  // break lines at the rectangle's width
};

}  // namespace ab
