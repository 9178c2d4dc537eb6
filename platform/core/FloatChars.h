#pragma once

#include <charconv>

namespace ab {

// Floating-point numbers to and from text, byte for byte as std::to_chars and std::from_chars
// write and read them (the plain shortest form; chars_format::general when reading), on every
// standard library the game builds with: the browser build's libc++ 13 has neither for floats.
// Used everywhere, so the desktop and the browser share one code path:
//   - ToChars writes the fewest digits that read back as exactly `value`, in fixed or
//     scientific notation, whichever is shorter (fixed on a tie): "0.1", "1e+22", "-0", "inf",
//     "-nan". The digits come from fmt (its shortest round-trip conversion).
//   - FromChars reads an optional '-', then decimal digits with an optional point and exponent,
//     or "inf", "infinity", "nan", "nan(chars)" in any case; no leading space or '+'. The value
//     comes from strtod in the "C" locale, whatever locale the process runs in. A number beyond
//     the type's range (or one that would round to zero) gives errc::result_out_of_range and
//     leaves `value` as it was; no number at all gives errc::invalid_argument with ptr == first.
struct FloatChars {
    static std::to_chars_result ToChars(char* first, char* last, double value);
    static std::to_chars_result ToChars(char* first, char* last, float value);
    static std::from_chars_result FromChars(const char* first, const char* last, double& value);
    static std::from_chars_result FromChars(const char* first, const char* last, float& value);
};

}  // namespace ab
