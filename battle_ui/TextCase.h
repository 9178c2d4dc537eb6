#pragma once

#include <string>
#include <string_view>

namespace ab {

// Upper-casing of UTF-8 texts for labels shown in capitals ("MISS", "ПРОМАХ", "RATÉ"). Covers
// the scripts the game's languages write with letter case: Basic Latin, Latin-1, Latin
// Extended-A and -B (the Vietnamese and Romanian letters), Latin Extended Additional (Vietnamese
// tones), Greek and Cyrillic. "ß" becomes "SS", as in a capitalised German word. Scripts
// without case (Thai, CJK) and characters without an upper form pass unchanged; malformed
// bytes are dropped (see Utf8). No locale is consulted, so the result is the same everywhere.
class TextCase {
public:
    static std::string Upper(std::string_view utf8);
    // The simple (one code point) upper form; the input when there is none. ß stays ß here.
    static char32_t UpperCodePoint(char32_t c);
};

}  // namespace ab
