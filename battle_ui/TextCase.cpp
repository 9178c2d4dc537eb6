#include "battle_ui/TextCase.h"

#include "platform/ui/Utf8.h"

namespace ab {
namespace {

// Blocks where upper and lower case alternate: `lowerIsOdd` says which of each pair is lower.
struct PairedRange {
    char32_t first, last;
    bool lowerIsOdd;
};

constexpr PairedRange kPaired[] = {
    {0x0100, 0x012F, true},  {0x0132, 0x0137, true},  {0x0139, 0x0148, false},
    {0x014A, 0x0177, true},  {0x0179, 0x017E, false}, {0x01A0, 0x01A5, true},
    {0x01CD, 0x01DC, false}, {0x01DE, 0x01EF, true},  {0x01F8, 0x021F, true},
    {0x0460, 0x0481, true},  {0x048A, 0x04BF, true},  {0x04C1, 0x04CE, false},
    {0x04D0, 0x052F, true},  {0x1E00, 0x1E95, true},  {0x1EA0, 0x1EFF, true},
};

// Single letters whose upper form lies elsewhere.
struct Single {
    char32_t lower, upper;
};

constexpr Single kSingles[] = {
    {0x00B5, 0x039C}, {0x00FF, 0x0178}, {0x0131, 0x0049}, {0x017F, 0x0053}, {0x0180, 0x0243},
    {0x01B0, 0x01AF}, {0x01B4, 0x01B3}, {0x01B6, 0x01B5}, {0x01C5, 0x01C4}, {0x01C6, 0x01C4},
    {0x01C8, 0x01C7}, {0x01C9, 0x01C7}, {0x01CB, 0x01CA}, {0x01CC, 0x01CA}, {0x01DD, 0x018E},
    {0x01F2, 0x01F1}, {0x01F3, 0x01F1}, {0x01F5, 0x01F4}, {0x03AC, 0x0386}, {0x03C2, 0x03A3},
    {0x03CC, 0x038C}, {0x04CF, 0x04C0},
};

// Blocks shifted by a constant distance from their upper forms.
struct ShiftedRange {
    char32_t first, last;
    char32_t distance;
};

constexpr ShiftedRange kShifted[] = {
    {0x0061, 0x007A, 0x20},  // a..z
    {0x00E0, 0x00F6, 0x20},  // à..ö
    {0x00F8, 0x00FE, 0x20},  // ø..þ
    {0x03AD, 0x03AF, 0x25},  // έ ή ί
    {0x03B1, 0x03C1, 0x20},  // α..ρ
    {0x03C3, 0x03CB, 0x20},  // σ..ϋ
    {0x03CD, 0x03CE, 0x3F},  // ύ ώ
    {0x0430, 0x044F, 0x20},  // а..я
    {0x0450, 0x045F, 0x50},  // ѐ..џ
    {0x0561, 0x0586, 0x30},  // Armenian
    {0xFF41, 0xFF5A, 0x20},  // fullwidth a..z
};

constexpr char32_t kSharpS = 0x00DF;

}  // namespace

char32_t TextCase::UpperCodePoint(char32_t c) {
    for (const ShiftedRange& r : kShifted)
        if (c >= r.first && c <= r.last) return c - r.distance;
    for (const PairedRange& r : kPaired)
        if (c >= r.first && c <= r.last) {
            const bool odd = (c & 1u) != 0;
            return odd == r.lowerIsOdd ? c - 1 : c;
        }
    for (const Single& s : kSingles)
        if (c == s.lower) return s.upper;
    return c;
}

std::string TextCase::Upper(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (char32_t c : Utf8::Decode(utf8)) {
        if (c == kSharpS) {
            out += "SS";
            continue;
        }
        Utf8::Append(out, UpperCodePoint(c));
    }
    return out;
}

}  // namespace ab
