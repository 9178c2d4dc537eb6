#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ab {

// The profile's persistent key-value store: each key holds either a 32-bit integer or a string.
// Writing a key replaces its value and its kind. Every write is durable when it returns true;
// a failed write returns false, logs why, and leaves the stored value as it was.
class KeyValueStore {
public:
    enum class ValueType { None, Int, String };

    virtual ~KeyValueStore() = default;

    virtual ValueType TypeOf(std::string_view key) const = 0;
    bool HasKey(std::string_view key) const { return TypeOf(key) != ValueType::None; }

    // The stored value; none when the key is missing or holds the other kind.
    virtual std::optional<std::int32_t> FindInt(std::string_view key) const = 0;
    virtual std::optional<std::string> FindString(std::string_view key) const = 0;
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const {
        return FindInt(key).value_or(fallback);
    }
    std::string GetString(std::string_view key, std::string fallback = {}) const {
        auto v = FindString(key);
        return v ? std::move(*v) : std::move(fallback);
    }

    virtual bool SetInt(std::string_view key, std::int32_t value) = 0;
    virtual bool SetString(std::string_view key, std::string_view value) = 0;
    virtual bool DeleteKey(std::string_view key) = 0;
    virtual bool DeleteAll() = 0;
    // Every key, in byte order.
    virtual std::vector<std::string> Keys() const = 0;
};

}  // namespace ab
