#include "profile/ArrayEncoding.h"

#include "platform/core/Base64.h"
#include "platform/core/Log.h"

namespace ab {
namespace {
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

void LogCorrupt(std::string_view key) {
    Log::Warn("Corrupt preference file for {}", key);
}
}  // namespace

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
    for (std::size_t k = 0; k < characters; ++k) {
        if (i >= utf8.size()) return std::nullopt;
        ++i;
        while (i < utf8.size() && IsContinuation(utf8[i]))
            ++i;
    }
    return i - offset;
}

std::optional<std::string> ArrayEncoding::EncodeStrings(const std::vector<std::string>& strings,
                                                        std::string_view key) {
    std::vector<std::uint8_t> block;
    block.reserve(strings.size() + 1);
    block.push_back(kStringArrayType);
    std::string joined;
    for (const std::string& s : strings) {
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
    for (std::size_t i = 1; i < block->size(); i += 4) {
        std::uint32_t u = 0;
        for (int b = 0; b < 4; ++b)
            u |= std::uint32_t{(*block)[i + b]} << (8 * b);
        out.push_back(static_cast<std::int32_t>(u));
    }
    return out;
}

}  // namespace ab
