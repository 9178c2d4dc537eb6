#pragma once

#include <string_view>

namespace ab {

// How wide a text runs in a font set: what fitting a label into its box needs of the fonts.
// FontSets measures with the glyphs it draws with, so a text measured to fit is drawn to fit.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;

    // The advance of `utf8` set on one line (no line breaks in it) in the font set `font` at
    // `size` points, in points. Proportional to `size`.
    virtual float Width(std::string_view font, float size, std::string_view utf8) const = 0;
};

}  // namespace ab
