/*
 * Checks that rounding to int sends halves to the even neighbour and clamps at the int limits, and
 * that a look rotation turns forward onto its direction.
 */
#include "platform/core/Mathf.h"

#include <gtest/gtest.h>

namespace ab {
namespace {

TEST(Mathf, RoundToIntHalvesToEven) {
    const std::pair<double, int> cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {2.49, 2},
        {2.51, 3},
        {130.0, 130},
        {0.0, 0},
        {1e12, 2147483647},
        {-1e12, -2147483648},
    };
    for (auto [in, out] : cases)
        EXPECT_EQ(Mathf::RoundToInt(in), out) << in;
    // Single precision is rounded as stored: 0.15f * 100 is not exactly 15.
    EXPECT_EQ(Mathf::RoundToInt(1.15f * 100.0f), 115);
}

TEST(Mathf, LookRotationPointsForwardAlongDirection) {
    const Vec3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {1, 0, 1}, {0, 1, 0}};
    for (const Vec3& d : dirs) {
        const Vec3 f = Mathf::Forward(Mathf::LookRotation(d));
        // The directions need not be unit length: (1, 0, 1) must come out as about (0.707, 0,
        // 0.707).
        const Vec3 n = Mathf::Normalize(d);
        EXPECT_NEAR(f.x, n.x, 1e-5);
        EXPECT_NEAR(f.y, n.y, 1e-5);
        EXPECT_NEAR(f.z, n.z, 1e-5);
    }
    // A zero vector stays zero; dividing by its length would give NaN.
    EXPECT_EQ(Mathf::Normalize(Vec3{0}), Vec3{0});
}

}  // namespace
}  // namespace ab
