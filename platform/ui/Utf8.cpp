/*
 * Converts between UTF-8 bytes and code points. Decode, and through it Length and Sanitize, relies
 * on Next to reject malformed input one byte at a time, while Append does the encoding. PopBack
 * works on the bytes directly, without decoding.
 */
#include "platform/ui/Utf8.h"

namespace ab {
namespace {

// Decodes one code point at `i`, advancing `i`; returns false (and skips one byte) when the
// bytes there are malformed.
bool Next(std::string_view s, size_t& i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        cp = b0;
        ++i;
        return true;
    }
    // Lead byte: sequence length, payload bits and the smallest value that length may carry.
    int len = 0;
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        // Continuation bytes without a lead and bytes from 0xF8 up end here.
        ++i;
        return false;
    }
    if (i + static_cast<size_t>(len) > s.size()) {
        ++i;
        return false;
    }
    // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82, then 0x20AC.
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            // Skips the lead byte only, so C3 41 loses C3 but still yields the letter A.
            ++i;
            return false;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // The minimum rejects overlong forms: C0 80 decodes to 0, below the 0x80 a two-byte sequence
    // must reach.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return false;
    }
    i += static_cast<size_t>(len);
    return true;
}

bool IsControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

}  // namespace

std::vector<char32_t> Utf8::Decode(std::string_view s) {
    std::vector<char32_t> out;
    char32_t cp = 0;
    // Next moves i forward on failure as well, so the loop ends on any input.
    for (size_t i = 0; i < s.size();)
        if (Next(s, i, cp)) out.push_back(cp);
    return out;
}

// Does not check the value; callers must pass a valid code point, as Decode produces. For example,
// 0xE9 becomes C3 A9.
void Utf8::Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

size_t Utf8::Length(std::string_view s) {
    return Decode(s).size();
}

bool Utf8::PopBack(std::string& s) {
    if (s.empty()) return false;
    size_t i = s.size() - 1;
    // Steps back over continuation bytes to the lead byte, so a multi-byte character goes as a
    // whole.
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
        --i;
    s.erase(i);
    return true;
}

std::string Utf8::Sanitize(std::string_view s, size_t maxCodePoints) {
    std::string out;
    size_t count = 0;
    for (char32_t cp : Decode(s)) {
        // Skipped before the limit check, so control characters do not use up the allowance: "a",
        // tab, "b" with a limit of 2 gives "ab".
        if (IsControl(cp)) continue;
        if (maxCodePoints && count == maxCodePoints) break;
        Append(out, cp);
        ++count;
    }
    return out;
}

}  // namespace ab
