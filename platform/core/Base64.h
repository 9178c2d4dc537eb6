#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ab {

// Standard Base64 (RFC 4648 alphabet, '=' padding), as the profile's array encodings use.
struct Base64 {
    static std::string Encode(const std::vector<std::uint8_t>& bytes);
    static std::string Encode(std::string_view bytes);
    // Strict decoding: none for a length that is not a multiple of 4, a foreign character or
    // misplaced padding.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace ab
