/*
 * Each Add overload wraps its argument in a variant and passes it to Put, which scans linearly to
 * replace or append, so a key occurs once and Find can stop at its first match.
 */
#include "platform/outside/AnalyticsEvent.h"

namespace ab {

AnalyticsEvent& AnalyticsEvent::Add(std::string_view key, std::string_view text) {
    return Put(key, Value(std::in_place_type<std::string>, text));
}

AnalyticsEvent& AnalyticsEvent::Add(std::string_view key, std::int32_t value) {
    return Put(key, Value(value));
}

AnalyticsEvent& AnalyticsEvent::Add(std::string_view key, std::int64_t value) {
    return Put(key, Value(value));
}

const AnalyticsEvent::Value* AnalyticsEvent::Find(std::string_view key) const {
    for (const auto& p : parameters_)
        if (p.key == key) return &p.value;
    return nullptr;
}

AnalyticsEvent& AnalyticsEvent::Put(std::string_view key, Value value) {
    for (auto& p : parameters_) {
        if (p.key == key) {
            // Only the value changes: adding "a", "b" and "a" again keeps the order a, b.
            p.value = std::move(value);
            return *this;
        }
    }
    parameters_.push_back(Parameter{std::string(key), std::move(value)});
    return *this;
}

}  // namespace ab
