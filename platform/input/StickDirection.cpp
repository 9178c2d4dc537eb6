/*
 * Converts between whole-number codes and unit directions spaced evenly round the circle; code 0
 * points along +x and codes rise towards +y. Nearest rounds a non-zero vector to a code, while
 * CodeOf accepts only a vector exactly equal to a table entry.
 */
#include "platform/input/StickDirection.h"

#include <array>
#include <cmath>
#include <numbers>

namespace ab {
namespace {

const std::array<Vec2, StickDirection::kCount>& Table() {
    static const std::array<Vec2, StickDirection::kCount> table = [] {
        std::array<Vec2, StickDirection::kCount> t{};
        for (int k = 0; k < StickDirection::kCount; ++k) {
            const float angle = 2.f * std::numbers::pi_v<float> * static_cast<float>(k) /
                                static_cast<float>(StickDirection::kCount);
            float sine = 0, cosine = 0;
            Mathf::SinCos(angle, sine, cosine);
            t[static_cast<size_t>(k)] = Vec2{cosine, sine};
        }
        return t;
    }();
    return table;
}

// In C++ the remainder keeps the sign of the dividend, so kCount is added before the second one:
// -1 becomes kCount - 1.
int Wrap(long code) {
    return static_cast<int>(((code % StickDirection::kCount) + StickDirection::kCount) %
                            StickDirection::kCount);
}

}  // namespace

Vec2 StickDirection::Of(int code) {
    return Table()[static_cast<size_t>(Wrap(code))];
}

std::optional<int> StickDirection::Nearest(Vec2 v) {
    if (v.x == 0.f && v.y == 0.f) return std::nullopt;
    const float turns = Mathf::Atan2(v.y, v.x) / (2.f * std::numbers::pi_v<float>);
    // Angles below the x axis come out negative: straight down is -0.25 turns, which Wrap brings
    // to three quarters of kCount.
    return Wrap(std::lround(turns * static_cast<float>(kCount)));
}

std::optional<int> StickDirection::CodeOf(Vec2 v) {
    const std::optional<int> near = Nearest(v);
    if (!near) return std::nullopt;
    // The neighbours are tried as well, in case rounding put Nearest one code off.
    for (int d : {0, -1, 1})
        if (Of(*near + d) == v) return Wrap(*near + d);
    return std::nullopt;
}

}  // namespace ab
