/*
 * Converts string and integer arrays to text and back without keeping any state between calls.
 * Strings are validated before their characters are counted, because CharacterCount and
 * BytesOfCharacters only look for bytes that start a character. Decoding checks the outer form
 * first, then the type byte, then the contents, and gives up with an empty result at the first
 * mismatch. A stored empty array also decodes to an empty vector, so the result alone does not
 * tell a caller which case it was.
 */
#include "profile/ArrayEncoding.h"

#include "platform/core/Base64.h"
#include "platform/core/Log.h"

namespace ab {
namespace {
// Continuation bytes have the bit form 10xxxxxx, and the mask keeps the top two bits: 0xA9 gives
// 0x80, while the lead byte 0xC3 gives 0xC0.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

void LogCorrupt(std::string_view key) {
    Log::Warn("Corrupt preference file for {}", key);
}
}  // namespace

bool ArrayEncoding::IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the ASCII test below
        // without this cast.
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        // The sequence length and the range its second byte must lie in (which rules out
        // overlong forms, surrogates and code points past U+10FFFF).
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;
        // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII
        // characters.
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            // E0 9F BF would spell U+07FF, which fits in two bytes.
            if (b == 0xE0) low = 0xA0;
            // ED A0 80 would be U+D800, the first surrogate.
            if (b == 0xED) high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            // F0 8F BF BF would spell U+FFFF, which fits in three bytes.
            if (b == 0xF0) low = 0x90;
            // F4 90 80 80 would be U+110000, one past the last code point.
            if (b == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        // Must come before the reads below, which would otherwise run past the end on a truncated
        // sequence.
        if (text.size() - i < length) return false;
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (second < low || second > high) return false;
        // Starts at 2 because the low/high range has already checked the second byte.
        for (std::size_t k = 2; k < length; ++k)
            if (!IsContinuation(text[i + k])) return false;
        i += length;
    }
    return true;
}

std::size_t ArrayEncoding::CharacterCount(std::string_view utf8) {
    std::size_t n = 0;
    for (char c : utf8)
        n += !IsContinuation(c);
    return n;
}

std::optional<std::size_t> ArrayEncoding::BytesOfCharacters(std::string_view utf8,
                                                            std::size_t offset,
                                                            std::size_t characters) {
    std::size_t i = offset;
    // For "aéb" (61 C3 A9 62), offset 0 and two characters, `i` goes from 0 to 1 and then over C3
    // A9 to 3, so the result is 3. Zero characters give 0 even at the end of the text, which lets
    // a trailing empty string decode.
    for (std::size_t k = 0; k < characters; ++k) {
        if (i >= utf8.size()) return std::nullopt;
        ++i;
        while (i < utf8.size() && IsContinuation(utf8[i]))
            ++i;
    }
    return i - offset;
}

// {"ab", "é"} gives the block 3, 2, 1 and the text "AwIB|abé". An empty list gives "Aw==|", whose
// bar sits exactly at kMinSeparatorIndex.
std::optional<std::string> ArrayEncoding::EncodeStrings(const std::vector<std::string>& strings,
                                                        std::string_view key) {
    std::vector<std::uint8_t> block;
    block.reserve(strings.size() + 1);
    block.push_back(kStringArrayType);
    std::string joined;
    for (const std::string& s : strings) {
        if (!IsValidUtf8(s)) {
            Log::Warn("Strings must be valid UTF-8 text when setting {}", key);
            return std::nullopt;
        }
        const std::size_t length = CharacterCount(s);
        if (length > kMaxStringLength) {
            Log::Warn("Strings cannot be longer than 255 characters when setting {}", key);
            return std::nullopt;
        }
        block.push_back(static_cast<std::uint8_t>(length));
        joined += s;
    }
    return Base64::Encode(block) + "|" + joined;
}

std::vector<std::string> ArrayEncoding::DecodeStrings(std::string_view text, std::string_view key) {
    // The first bar is the separator even if the strings contain bars, since the Base64 alphabet
    // has none.
    const std::size_t bar = text.find('|');
    if (bar == std::string_view::npos || bar < kMinSeparatorIndex) {
        LogCorrupt(key);
        return {};
    }
    const auto block = Base64::Decode(text.substr(0, bar));
    if (!block || block->empty()) {
        LogCorrupt(key);
        return {};
    }
    if ((*block)[0] != kStringArrayType) {
        Log::Warn("{} is not a string array", key);
        return {};
    }
    if (!IsValidUtf8(text.substr(bar + 1))) {
        LogCorrupt(key);
        return {};
    }
    std::vector<std::string> out;
    out.reserve(block->size() - 1);
    std::size_t pos = bar + 1;
    for (std::size_t i = 1; i < block->size(); ++i) {
        const auto bytes = BytesOfCharacters(text, pos, (*block)[i]);
        if (!bytes) {
            LogCorrupt(key);
            return {};
        }
        out.emplace_back(text.substr(pos, *bytes));
        pos += *bytes;
    }
    return out;
}

std::string ArrayEncoding::EncodeInts(const std::vector<std::int32_t>& values) {
    std::vector<std::uint8_t> block;
    block.reserve(values.size() * 4 + 1);
    block.push_back(kIntArrayType);
    for (std::int32_t v : values) {
        // Converting to unsigned keeps the bit pattern, so negative values survive: -2 becomes
        // 0xFFFFFFFE and is written as FE FF FF FF.
        const auto u = static_cast<std::uint32_t>(v);
        for (int b = 0; b < 4; ++b)
            block.push_back(static_cast<std::uint8_t>(u >> (8 * b)));
    }
    return Base64::Encode(block);
}

std::vector<std::int32_t> ArrayEncoding::DecodeInts(std::string_view text, std::string_view key) {
    const auto block = Base64::Decode(text);
    // An empty or undecodable block is corrupt as well: it has no type byte to check.
    if (!block || block->empty() || (block->size() - 1) % 4 != 0) {
        LogCorrupt(key);
        return {};
    }
    if ((*block)[0] != kIntArrayType) {
        Log::Warn("{} is not a {} array", key, "Int32");
        return {};
    }
    std::vector<std::int32_t> out;
    out.reserve((block->size() - 1) / 4);
    // Starts after the type byte. The length check above guarantees four bytes at each step, so `i
    // + b` stays inside the block.
    for (std::size_t i = 1; i < block->size(); i += 4) {
        // Built up as unsigned because shifting a high byte by 24 could overflow a signed int.
        std::uint32_t u = 0;
        for (int b = 0; b < 4; ++b)
            u |= std::uint32_t{(*block)[i + b]} << (8 * b);
        out.push_back(static_cast<std::int32_t>(u));
    }
    return out;
}

}  // namespace ab
