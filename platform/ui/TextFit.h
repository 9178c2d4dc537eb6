#pragma once

#include <string>
#include <string_view>

#include "platform/core/Mathf.h"

namespace ab {

class TextMeasurer;

// How a label fits its box: at its own size on one line; else shrunk on one line, down to
// `minScale` of its size; else broken into lines at the largest size from its own down to
// `minScale` at which the lines fit; never cut off. A paragraph (`wrap`) is broken into lines
// at its own size first and shrinks only when the lines do not fit. When nothing fits within
// the limit, the text keeps shrinking below it (down to kLastResort) until it fits, and says
// so (`fits` false): a layout fault, which the layout check reports.
//
// Lines break at spaces and newlines, between the characters of Chinese, Japanese and Korean
// scripts, and between Thai syllable clusters (never before a combining mark or a trailing
// vowel, never after a leading vowel); a word wider than the box on its own breaks between its
// characters. Each line is as high as the font size.
struct FittedText {
    std::string text;  // the lines joined by '\n', spaces at the breaks dropped
    float size = 0.f;  // points
    int lines = 1;
    float width = 0.f;  // the widest line, points
    bool fits = true;   // within the shrink limit
    float scale(float fontSize) const { return fontSize > 0.f ? size / fontSize : 1.f; }
};

class TextFit {
public:
    static constexpr float kStep = 0.05f;        // sizes tried, as a share of the font size
    static constexpr float kLastResort = 0.25f;  // the smallest share ever used
    static constexpr float kSlack = 0.5f;        // points a line may exceed its box by (rounding)

    struct Rules {
        float size = 24.f;     // points, > 0
        float minScale = 1.f;  // 0..1: how far the text may shrink
        bool wrap = false;     // a paragraph: break lines before shrinking
    };

    static FittedText Fit(const TextMeasurer& measurer, std::string_view font,
                          std::string_view utf8, Vec2 box, const Rules& rules);
    // `utf8` broken into lines no wider than `width` points at `size` (a word wider than that
    // on its own is broken between its characters), joined by '\n'; `widest` gets the widest.
    static std::string Wrap(const TextMeasurer& measurer, std::string_view font,
                            std::string_view utf8, float size, float width, float* widest,
                            int* lines);
};

}  // namespace ab
