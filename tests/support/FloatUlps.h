#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace ab::test {

// How many floats apart two floats are (0 = the same float; +0 and -0 count as one apart).
// A NaN is the same as a NaN and far from anything else.
inline int UlpDistance(float a, float b) {
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b) ? 0 : std::numeric_limits<int>::max();
    const auto ordered = [](float x) {
        std::int32_t i;
        std::memcpy(&i, &x, sizeof i);
        // Negative floats count down from -0, positive ones up from +0.
        return i < 0 ? -static_cast<std::int64_t>(i & 0x7fffffff) - 1 : std::int64_t{i};
    };
    const std::int64_t d = ordered(a) - ordered(b);
    const std::int64_t m = d < 0 ? -d : d;
    return m > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                               : static_cast<int>(m);
}

}  // namespace ab::test
