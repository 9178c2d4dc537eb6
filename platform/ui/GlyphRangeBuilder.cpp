/*
 * Marks wanted characters in a bit set indexed by code point, then reads the set's runs off as
 * range pairs. Additions all pass through Add, so the set holds only what Kept accepts, and Covers
 * skips the same characters Add would drop.
 */
#include "platform/ui/GlyphRangeBuilder.h"

#include "platform/ui/Utf8.h"

namespace ab {
namespace {
constexpr char32_t kFirstPrintable = 0x20;
constexpr char32_t kLastAscii = 0x7E;
constexpr char32_t kLastC1Control = 0x9F;
}  // namespace

GlyphRangeBuilder::GlyphRangeBuilder() {
    AddRange(kFirstPrintable, kLastAscii);
}

bool GlyphRangeBuilder::Kept(char32_t cp) {
    return cp >= kFirstPrintable && (cp <= kLastAscii || cp > kLastC1Control) &&
           cp <= kMaxCodePoint;
}

void GlyphRangeBuilder::Add(char32_t cp) {
    if (Kept(cp)) set_.set(cp);
}

void GlyphRangeBuilder::AddText(std::string_view utf8) {
    for (char32_t cp : Utf8::Decode(utf8))
        Add(cp);
}

void GlyphRangeBuilder::AddTexts(const std::vector<std::string>& texts) {
    for (const std::string& t : texts)
        AddText(t);
}

void GlyphRangeBuilder::AddRange(char32_t first, char32_t last) {
    if (last > kMaxCodePoint) last = kMaxCodePoint;
    for (char32_t cp = first; cp <= last && cp <= kMaxCodePoint; ++cp)
        Add(cp);
}

bool GlyphRangeBuilder::Contains(char32_t cp) const {
    // The limit is tested first because bitset::test throws beyond its size.
    return cp <= kMaxCodePoint && set_.test(cp);
}

bool GlyphRangeBuilder::Covers(std::string_view utf8) const {
    for (char32_t cp : Utf8::Decode(utf8))
        if (Kept(cp) && !set_.test(cp)) return false;
    return true;
}

std::vector<std::uint16_t> GlyphRangeBuilder::Build() const {
    std::vector<std::uint16_t> out;
    // Starts at 1, since a 0 in the output would end the list early.
    char32_t cp = 1;
    while (cp <= kMaxCodePoint) {
        if (!set_.test(cp)) {
            ++cp;
            continue;
        }
        const char32_t first = cp;
        while (cp + 1 <= kMaxCodePoint && set_.test(cp + 1))
            ++cp;
        // A lone character gives the same number twice: ASCII plus U+00E9 becomes 0x20, 0x7E,
        // 0xE9, 0xE9, 0.
        out.push_back(static_cast<std::uint16_t>(first));
        out.push_back(static_cast<std::uint16_t>(cp));
        ++cp;
    }
    out.push_back(0);
    return out;
}

}  // namespace ab
