/*
 * Turns a widget's text or active state into a plain value, reading a missing widget as no number
 * or as not shown.
 */
#include "app/autoplay/ScreenReading.h"

#include <charconv>

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace ab {

std::optional<long long> ScreenReading::Number(const Text* text) {
    if (!text) return std::nullopt;
    const std::string& s = text->text;
    long long value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Parsing stops at the first foreign character, so "12x" yields 12 but ends early and counts
    // as none.
    if (error != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return value;
}

bool ScreenReading::Shown(const GameObject* object) {
    return object && object->activeInHierarchy();
}

}  // namespace ab
