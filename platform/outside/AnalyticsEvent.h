#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ab {

// One analytics event: a name and its parameters in the order they were added. A value is a
// text, a 32-bit integer (flags are 0 or 1) or a 64-bit integer (durations such as "time").
// Keys are unique: adding a key that is already present replaces its value in place, so the
// parameters behave as an ordered map.
class AnalyticsEvent {
public:
    using Value = std::variant<std::string, std::int32_t, std::int64_t>;
    struct Parameter {
        std::string key;
        Value value;
        bool operator==(const Parameter&) const = default;
    };

    explicit AnalyticsEvent(std::string name) : name_(std::move(name)) {}

    AnalyticsEvent& Add(std::string_view key, std::string_view text);
    AnalyticsEvent& Add(std::string_view key, const char* text) {
        return Add(key, std::string_view(text));
    }
    AnalyticsEvent& Add(std::string_view key, std::int32_t value);
    AnalyticsEvent& Add(std::string_view key, std::int64_t value);

    const std::string& name() const { return name_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    // The value under `key`, or nullptr.
    const Value* Find(std::string_view key) const;

    bool operator==(const AnalyticsEvent&) const = default;

private:
    AnalyticsEvent& Put(std::string_view key, Value value);

    std::string name_;
    std::vector<Parameter> parameters_;
};

}  // namespace ab
