/*
 * Keeps one set of edge insets for the process and turns it into a safe rectangle for a given
 * window size. Insets arrive in top-down order from ParseInsets or directly through SetInsets, and
 * SafeArea applies them with the origin at the bottom left.
 */
#include "platform/device/Display.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

namespace ab {
namespace {

Display::Insets& Current() {
    static Display::Insets insets;
    return insets;
}

}  // namespace

void Display::SetInsets(const Insets& insets) {
    Current() = insets;
}

const Display::Insets& Display::insets() {
    return Current();
}

namespace {

// The two insets of one axis of `extent` pixels, scaled down together when they would take
// more than the share they may.
void FitAxis(float& low, float& high, float extent) {
    const float room = std::max(0.f, extent) * Display::kMaxInsetShare;
    const float asked = low + high;
    // Also keeps the division below away from zero. For an extent of 1000 and insets 600 and 400,
    // room is 500 and asked 1000, so they become 300 and 200, keeping their proportion.
    if (asked <= room || asked <= 0) return;
    low *= room / asked;
    high *= room / asked;
}

}  // namespace

Display::SafeRect Display::SafeArea(Vec2 size) {
    // A copy is scaled, so the stored insets apply in full again once the window grows.
    Insets in = Current();
    FitAxis(in.left, in.right, size.x);
    FitAxis(in.bottom, in.top, size.y);
    SafeRect r;
    r.xMin = std::min(in.left, size.x);
    r.xMax = std::max(r.xMin, size.x - in.right);
    r.yMin = std::min(in.bottom, size.y);
    r.yMax = std::max(r.yMin, size.y - in.top);
    return r;
}

std::optional<Display::Insets> Display::ParseInsets(std::string_view text, std::string* error) {
    std::vector<float> values;
    size_t at = 0;
    // The `<=` lets an empty last part through to the check: "1,2,3," and an empty text are
    // refused there. Without a further comma, `at` ends up past the size and the loop stops.
    while (at <= text.size()) {
        const size_t comma = std::min(text.find(',', at), text.size());
        const std::string_view part = text.substr(at, comma - at);
        int v = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        // from_chars stops at the first non-digit, so comparing `end` rejects "12px".
        if (part.empty() || ec != std::errc{} || end != part.data() + part.size() || v < 0 ||
            v > kMaxInset) {
            if (error)
                *error = "expected four pixel counts L,T,R,B (whole numbers, 0 to " +
                         std::to_string(kMaxInset) + "), not \"" + std::string(text) + "\"";
            return std::nullopt;
        }
        values.push_back(static_cast<float>(v));
        at = comma + 1;
    }
    if (values.size() != 4) {
        if (error) *error = "expected four pixel counts L,T,R,B, not \"" + std::string(text) + "\"";
        return std::nullopt;
    }
    return Insets{values[0], values[1], values[2], values[3]};
}

}  // namespace ab
