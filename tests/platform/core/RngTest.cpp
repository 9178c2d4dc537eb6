/*
 * Checks the seeded random generator and the list helpers that draw from it, by repeating draws
 * and comparing the counts with an even spread. The seeds are fixed, so a run can be repeated
 * exactly.
 */
#include "platform/core/Rng.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/core/Extensions.h"

namespace ab {
namespace {

TEST(Rng, SameSeedSameSequence) {
    Rng a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const auto x = a.NextU64();
        EXPECT_EQ(x, b.NextU64());
        // One differing draw in a hundred is enough, as two seeds may agree by chance on a single
        // value.
        differs |= x != c.NextU64();
    }
    EXPECT_TRUE(differs);
}

TEST(Rng, IntegerRangeIsHalfOpenAndUniform) {
    Rng rng(7);
    std::map<int, int> counts;
    // Six values share 60000 draws, so about 10000 each. The standard deviation is about 91, which
    // makes the margin of 500 wide.
    for (int i = 0; i < 60000; ++i)
        counts[rng.Range(-2, 4)]++;
    ASSERT_EQ(counts.size(), 6u);
    EXPECT_EQ(counts.begin()->first, -2);
    EXPECT_EQ(counts.rbegin()->first, 3);
    for (auto [value, n] : counts)
        EXPECT_NEAR(n, 10000, 500) << value;
    // An empty or reversed range returns its first bound.
    EXPECT_EQ(rng.Range(5, 5), 5);
    EXPECT_EQ(rng.Range(5, 0), 5);
}

TEST(Rng, FloatRangesAndRolls) {
    Rng rng(9);
    float lo = 1, hi = 0;
    for (int i = 0; i < 100000; ++i) {
        // The upper bound may be reached here, unlike in the integer range and in Value().
        const float v = rng.Range(0.5f, 1.0f);
        ASSERT_GE(v, 0.5f);
        ASSERT_LE(v, 1.0f);
        const float roll = rng.Value();
        ASSERT_GE(roll, 0.f);
        ASSERT_LT(roll, 1.f);
        lo = std::min(lo, roll);
        hi = std::max(hi, roll);
        const auto p = rng.InsideUnitSphere();
        ASSERT_LE(p.x * p.x + p.y * p.y + p.z * p.z, 1.f);
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
}

TEST(Extensions, ShuffleIsAUniformPermutation) {
    Rng rng(3);
    std::map<std::vector<int>, int> seen;
    // Three elements have 3! = 6 orders, so each should come up about 1000 times.
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> v{1, 2, 3};
        Extensions::Shuffle(v, rng);
        seen[v]++;
    }
    ASSERT_EQ(seen.size(), 6u);
    for (auto& [perm, n] : seen)
        EXPECT_NEAR(n, 1000, 150);

    std::vector<int> one{5};
    Extensions::Shuffle(one, rng);
    EXPECT_EQ(one, std::vector<int>{5});
    std::vector<int> none;
    Extensions::Shuffle(none, rng);
    EXPECT_TRUE(none.empty());
}

TEST(Extensions, RandomPicksEveryElement) {
    Rng rng(5);
    const std::vector<std::string> list{"a", "b", "c", "d"};
    std::map<std::string, int> counts;
    for (int i = 0; i < 4000; ++i)
        counts[Extensions::Random(list, rng)]++;
    ASSERT_EQ(counts.size(), 4u);
    for (auto& [k, n] : counts)
        EXPECT_NEAR(n, 1000, 150) << k;
}

}  // namespace
}  // namespace ab
