#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ab {

// Small UTF-8 helpers for typed text and glyph lists. Malformed bytes (stray continuation
// bytes, truncated or overlong sequences, surrogates, values above U+10FFFF) are skipped, never
// passed on.
class Utf8 {
public:
    static std::vector<char32_t> Decode(std::string_view text);
    static void Append(std::string& out, char32_t codePoint);
    // Number of code points (malformed bytes not counted).
    static size_t Length(std::string_view text);
    // Removes the last code point (what Backspace does); false when empty.
    static bool PopBack(std::string& text);
    // Well-formed UTF-8 without control characters (below U+0020, U+007F..U+009F), at most
    // `maxCodePoints` code points (0 = no limit). What an input field accepts from typing.
    static std::string Sanitize(std::string_view text, size_t maxCodePoints = 0);
};

}  // namespace ab
