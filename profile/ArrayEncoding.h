#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ab {

// The two array encodings of the profile store. Problems are reported through the engine log
// in fixed words naming the key, and never thrown.
//
// String array: Base64 of a byte block (type byte 3, then one length byte per string), a "|",
// then every string concatenated. Lengths count characters (Unicode code points of the UTF-8
// text), 0 to 255 each. Only valid UTF-8 can be cut back into the strings it was made of (a
// stray continuation byte would count with one string and be cut with another), so a string
// that is not valid UTF-8 is refused when writing and a stored text that is not reads as
// corrupt.
// Int array: Base64 of a byte block (type byte 1, then four little-endian bytes per element).
class ArrayEncoding {
public:
    static constexpr std::uint8_t kStringArrayType = 3;
    static constexpr std::uint8_t kIntArrayType = 1;
    static constexpr std::size_t kMaxStringLength = 255;  // characters
    // A valid string-array text has at least one Base64 quantum before the "|".
    static constexpr std::size_t kMinSeparatorIndex = 4;

    // None (and a log line) when a string is 256 characters or longer or not valid UTF-8.
    static std::optional<std::string> EncodeStrings(const std::vector<std::string>& strings,
                                                    std::string_view key);
    // An empty array (and a log line) when the text is corrupt or not a string array.
    static std::vector<std::string> DecodeStrings(std::string_view text, std::string_view key);

    static std::string EncodeInts(const std::vector<std::int32_t>& values);
    // An empty array (and a log line) when the text is corrupt or not an Int32 array.
    static std::vector<std::int32_t> DecodeInts(std::string_view text, std::string_view key);

    // Well-formed UTF-8: no stray or missing continuation bytes, no overlong forms, no
    // surrogates, nothing beyond U+10FFFF.
    static bool IsValidUtf8(std::string_view text);
    // Characters (code points) in UTF-8 text: every byte that does not continue a sequence.
    static std::size_t CharacterCount(std::string_view utf8);
    // Bytes taken by the first `characters` characters from `offset`, or none if the text ends
    // first.
    static std::optional<std::size_t> BytesOfCharacters(std::string_view utf8, std::size_t offset,
                                                        std::size_t characters);
};

}  // namespace ab
