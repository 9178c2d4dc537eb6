/*
 * Each typed read finds its key through Member and assigns the caller's variable only once the
 * value has passed its checks, so a rejected value leaves the previous one standing. The first
 * failure clears ok_, after which Member returns null and the remaining reads do nothing.
 */
#include "profile/StoredJsonReader.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/core/FloatChars.h"

namespace ab {

const nlohmann::ordered_json* StoredJsonReader::Member(std::string_view key) {
    if (!ok_) return nullptr;
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

void StoredJsonReader::Int(std::string_view key, std::int32_t& out, std::int64_t min,
                           std::int64_t max) {
    const auto* v = Member(key);
    if (!v) return;
    // is_number_integer is also true for unsigned values, so this test must come first; 2^63 read
    // as int64 would turn negative.
    if (v->is_number_unsigned()) {
        const auto u = v->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(max)) return Fail();
        out = static_cast<std::int32_t>(u);
    } else if (v->is_number_integer()) {
        const auto i = v->get<std::int64_t>();
        if (i < min || i > max) return Fail();
        out = static_cast<std::int32_t>(i);
    } else {
        Fail();
    }
}

void StoredJsonReader::Float(std::string_view key, float& out) {
    const auto* v = Member(key);
    if (!v) return;
    if (!v->is_number()) return Fail();
    const double d = v->get<double>();
    // The range is checked before narrowing, as converting a double beyond float's range is
    // undefined; 1e39 fails here.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return Fail();
    out = static_cast<float>(d);
}

void StoredJsonReader::Bool(std::string_view key, bool& out) {
    const auto* v = Member(key);
    if (!v) return;
    if (!v->is_boolean()) return Fail();
    out = v->get<bool>();
}

void StoredJsonReader::String(std::string_view key, std::string& out) {
    const auto* v = Member(key);
    if (!v) return;
    if (!v->is_string()) return Fail();
    out = v->get<std::string>();
}

nlohmann::ordered_json StoredJsonReader::FloatValue(float f) {
    char buf[32];
    // One byte is held back for the terminator strtod needs. Widening 4.4f directly would store
    // 4.400000095367432.
    const auto r = FloatChars::ToChars(buf, buf + sizeof buf - 1, f);
    *r.ptr = '\0';
    return std::strtod(buf, nullptr);
}

}  // namespace ab
