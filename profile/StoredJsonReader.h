#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ab {

// Reads the members of one stored JSON object into a record, the way the profile's records are
// read back: a missing key keeps the field's default, a key of the wrong kind (or a number out
// of range) marks the whole record as unreadable. Check ok() after reading every field.
class StoredJsonReader {
public:
    explicit StoredJsonReader(const nlohmann::ordered_json& object)
        : object_(object), ok_(object.is_object()) {}

    bool ok() const { return ok_; }
    void Fail() { ok_ = false; }

    // A member to read further (an array or a nested object), or nullptr when missing.
    const nlohmann::ordered_json* Member(std::string_view key);

    void Int(std::string_view key, std::int32_t& out,
             std::int64_t min = std::numeric_limits<std::int32_t>::min(),
             std::int64_t max = std::numeric_limits<std::int32_t>::max());
    void Float(std::string_view key, float& out);
    void Bool(std::string_view key, bool& out);
    void String(std::string_view key, std::string& out);
    // An enumeration stored as its number, checked against [0, count).
    template <typename E>
    void Enum(std::string_view key, E& out, int count) {
        std::int32_t v = static_cast<std::int32_t>(out);
        Int(key, v, 0, count - 1);
        if (ok_) out = static_cast<E>(v);
    }

    // The JSON number a float field is written as: the float's shortest decimal form, so
    // 4.4f is stored as 4.4 and reads back as exactly 4.4f.
    static nlohmann::ordered_json FloatValue(float f);

private:
    const nlohmann::ordered_json& object_;
    bool ok_;
};

}  // namespace ab
