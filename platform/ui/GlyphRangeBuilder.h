#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ab {

// Collects the characters the game can show, so a font atlas holds just those glyphs: building
// every CJK glyph takes far too long at start-up. Always includes printable ASCII (digits, the
// "?" shown for a missing glyph, the Latin letters of bot names).
//
// Code points above U+FFFF (emoji, rare CJK) are left out: the installed Dear ImGui stores
// glyphs as 16-bit characters. Control characters are left out too.
class GlyphRangeBuilder {
public:
    static constexpr char32_t kMaxCodePoint = 0xFFFF;

    GlyphRangeBuilder();

    void AddText(std::string_view utf8);
    void AddTexts(const std::vector<std::string>& texts);
    // An inclusive range, cut to what can be stored.
    void AddRange(char32_t first, char32_t last);

    bool Contains(char32_t codePoint) const;
    // Whether AddText(utf8) would add nothing: every character it keeps is already here.
    bool Covers(std::string_view utf8) const;
    size_t glyphCount() const { return set_.count(); }

    // Dear ImGui's glyph-range format: sorted pairs of inclusive [first, last] with adjacent
    // characters merged into one pair, terminated by a 0. The vector must outlive the atlas
    // build that uses it.
    std::vector<std::uint16_t> Build() const;

private:
    static bool Kept(char32_t cp);  // not a control character, and storable
    void Add(char32_t cp);
    std::bitset<kMaxCodePoint + 1> set_;
};

}  // namespace ab
