/*
 * Checks the signed distance and direction between spheres, capsules and boxes turned about y,
 * working on bare shapes with no engine. Between is compared first with cases worked out by hand
 * and then, for random shapes, with a brute-force search over sample points. Overlap is then held
 * to the sign of Between right at the touching distance. The last test checks that a turned box's
 * bounds are both large enough and tight. Random generators have fixed seeds, so a failing case
 * comes up again on the next run.
 */
#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include <gtest/gtest.h>

#include "platform/physics/ShapeDistance.h"

namespace ab {
namespace {

using S = WorldShape;

const float kRoot2 = std::sqrt(2.f);
const float k45 = std::sqrt(0.5f);  // cos and sin of 45°

struct Case {
    const char* what;
    WorldShape a, b;
    // Negative when the shapes overlap: the depth of the overlap.
    float distance;
    Vec3 normal;  // from b towards a
};

TEST(ShapeDistance, SeparationsMatchTheGeometry) {
    const S unit = S::Box({0, 0, 0}, {1, 1, 1});
    // Boxes take a centre, half sizes and the cosine and sine of their turn. The turned box has
    // its centre at x = 2.914 and its corner 1.414 nearer, at 1.5, so the gap to the face at 1 is
    // 0.5. The overlapping boxes share 0.25 along x but 1.5 along y, and the smaller depth wins.
    // The capsule through the box runs 0.5 below the top face, and its radius makes that -0.6.
    const Case cases[] = {
        {"boxes apart along x", unit, S::Box({3, 0, 0}, {1, 1, 1}), 1.f, {-1, 0, 0}},
        {"turned box's corner at a face",
         unit,
         S::Box({2.f + kRoot2 - 0.5f, 0, 0}, {1, 1, 1}, k45, k45),
         0.5f,
         {-1, 0, 0}},
        {"boxes overlapping by a quarter",
         unit,
         S::Box({1.75f, 0.5f, 0}, {1, 1, 1}),
         -0.25f,
         {-1, 0, 0}},
        {"boxes apart across an edge", unit, S::Box({3, 3, 0}, {1, 1, 1}), kRoot2, {-k45, -k45, 0}},
        {"slanted capsule beside a box",
         S::Capsule({2, 0, -1}, {3, 0, 1}, 0.25f),
         unit,
         0.75f,
         {1, 0, 0}},
        {"slanted capsule through a box",
         S::Capsule({-2, 0.5f, -2}, {2, 0.5f, 2}, 0.1f),
         unit,
         -0.6f,
         {0, 1, 0}},
        {"upright capsule above a box",
         S::Capsule({0, 3, 0}, {0, 5, 0}, 0.5f),
         unit,
         1.5f,
         {0, 1, 0}},
        {"upright capsule at a turned box's corner",
         S::Capsule({kRoot2 + 1.f, -2, 0}, {kRoot2 + 1.f, 2, 0}, 0.5f),
         S::Box({0, 0, 0}, {1, 1, 1}, k45, k45),
         0.5f,
         {1, 0, 0}},
        {"ball inside a box near a face", S::Sphere({0.8f, 0, 0}, 0.1f), unit, -0.3f, {1, 0, 0}},
        {"crossing capsules",
         S::Capsule({-1, 0, 0}, {1, 0, 0}, 0.2f),
         S::Capsule({0, 1, -1}, {0, 1, 1}, 0.3f),
         0.5f,
         {0, -1, 0}},
        {"ball at a capsule's end",
         S::Sphere({0, 0, 3}, 1.f),
         S::Capsule({0, 0, -1}, {0, 0, 1}, 0.5f),
         0.5f,
         {0, 0, 1}},
        {"balls at one point: any direction",
         S::Sphere({1, 1, 1}, 1.f),
         S::Sphere({1, 1, 1}, 1.f),
         -2.f,
         {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Separation ab = ShapeDistance::Between(c.a, c.b);
        // Swapping the shapes must keep the distance and reverse the normal, whichever kind of
        // shape comes first.
        const Separation ba = ShapeDistance::Between(c.b, c.a);
        EXPECT_NEAR(ab.distance, c.distance, 1e-4f) << c.what;
        EXPECT_NEAR(ba.distance, c.distance, 1e-4f) << c.what << " (swapped)";
        EXPECT_NEAR(glm::length(ab.normal), 1.f, 1e-4f) << c.what;
        // A zero normal marks a case with no single right direction; the result must still have
        // length 1, as checked above.
        if (c.normal != Vec3{0}) {
            EXPECT_NEAR(glm::length(ab.normal - c.normal), 0.f, 1e-3f) << c.what;
            EXPECT_NEAR(glm::length(ba.normal + c.normal), 0.f, 1e-3f) << c.what << " (swapped)";
        }
    }
}

// Random turned boxes and slanted capsules against a brute-force answer: the least point-to-box
// distance over many points of the segment or of the first box's surface.
TEST(ShapeDistance, AgreesWithSampledDistancesForRandomShapes) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> pos(-3.f, 3.f), half(0.2f, 1.2f), angle(0.f, 6.283f);
    auto randomBox = [&] {
        const float a = angle(rng);
        return S::Box({pos(rng), pos(rng) * 0.3f, pos(rng)}, {half(rng), half(rng), half(rng)},
                      std::cos(a), std::sin(a));
    };
    // A ball of radius 0 is a point, so this gives the signed distance from a point to a box,
    // negative inside.
    auto pointDistance = [](const Vec3& p, const S& box) {
        return ShapeDistance::Between(S::Sphere(p, 0.f), box).distance;
    };
    for (int n = 0; n < 60; ++n) {
        const S box = randomBox();
        // Radius 0 leaves the bare segment, which can be sampled point by point. It is at most
        // about 10.4 long, so 2000 steps lie no more than about 0.005 apart.
        const S capsule =
            S::Capsule({pos(rng), pos(rng), pos(rng)}, {pos(rng), pos(rng), pos(rng)}, 0.f);
        float sampled = 1e9f;
        for (int i = 0; i <= 2000; ++i)
            sampled =
                std::min(sampled, pointDistance(glm::mix(capsule.a, capsule.b, i / 2000.f), box));
        EXPECT_NEAR(ShapeDistance::Between(capsule, box).distance, sampled, 2e-3f)
            << "capsule " << n;

        const S other = randomBox();
        constexpr int kGrid = 40;
        sampled = 1e9f;
        for (int face = 0; face < 6; ++face) {
            const int axis = face / 2;
            for (int i = 0; i <= kGrid; ++i) {
                for (int j = 0; j <= kGrid; ++j) {
                    // A point on the unit cube's surface: the face number picks the axis and the
                    // side, while i and j sweep the other two axes from -1 to 1. Face 3 gives axis
                    // 1 at +1, the top, and i = 20 is the middle. Half sizes, turn and centre then
                    // bring it to the world.
                    Vec3 l;
                    l[axis] = face % 2 ? 1.f : -1.f;
                    l[(axis + 1) % 3] = 2.f * i / kGrid - 1.f;
                    l[(axis + 2) % 3] = 2.f * j / kGrid - 1.f;
                    const Vec3 p = box.a + box.FromBoxLocal(l * box.halfExtents);
                    sampled = std::min(sampled, pointDistance(p, other));
                }
            }
        }
        const float exact = ShapeDistance::Between(box, other).distance;
        // Half sizes go up to 1.2, so grid cells are at most 0.06 wide with a half-diagonal of
        // about 0.042, inside the 0.05 allowed below. Results between -0.05 and 0.05 are too close
        // to touching for the samples to decide.
        if (sampled > 0.05f) {
            // Apart: the samples can only overshoot, by at most the grid's half-diagonal.
            EXPECT_LE(exact, sampled + 1e-4f) << "boxes " << n;
            EXPECT_GE(exact, sampled - 0.05f) << "boxes " << n;
        } else if (sampled < -0.05f) {
            // Only the sign is compared: how deep a surface point lies in the other box is not the
            // same measure as the depth of the overlap between two boxes.
            EXPECT_LT(exact, 0.f) << "overlapping boxes " << n;
        }
    }
}

// Overlap answers a sphere query without the direction; it must agree with Between exactly, so
// the pairs are placed at the touching distance, where a rounding difference would show.
TEST(ShapeDistance, OverlapAgreesWithBetweenAtTheTouchingDistance) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(-3.f, 3.f), size(0.1f, 1.5f), angle(0.f, 6.283f);
    int touching = 0;
    for (int n = 0; n < 3000; ++n) {
        const float a = angle(rng);
        const S others[] = {
            S::Sphere({pos(rng), pos(rng), pos(rng)}, size(rng)),
            S::Capsule({pos(rng), pos(rng), pos(rng)}, {pos(rng), pos(rng), pos(rng)}, size(rng)),
            S::Box({pos(rng), pos(rng), pos(rng)}, {size(rng), size(rng), size(rng)}, std::cos(a),
                   std::sin(a)),
        };
        for (const S& other : others) {
            const Vec3 c{pos(rng), pos(rng), pos(rng)};
            // The radius that just touches, and its float neighbours.
            const float gap = ShapeDistance::Between(S::Sphere(c, 0.f), other).distance;
            for (float r : {gap, std::nextafter(gap, 0.f), std::nextafter(gap, 10.f), 0.5f}) {
                // The gap is negative when c lies inside the other shape, and no ball has such a
                // radius; 0.5 still tests those pairs.
                if (!(r >= 0.f)) continue;
                const S sphere = S::Sphere(c, r);
                // Both argument orders are tried, as Overlap must not depend on which side the
                // sphere is on.
                for (const auto& [x, y] :
                     {std::pair{&sphere, &other}, std::pair{&other, &sphere}}) {
                    const bool between = ShapeDistance::Between(*x, *y).distance <= 0.f;
                    ASSERT_EQ(ShapeDistance::Overlap(*x, *y), between) << "pair " << n;
                    // Counts the pairs where the ball with exactly the gap as radius is reported
                    // as touching.
                    touching += between && r == gap;
                }
            }
        }
    }
    EXPECT_GT(touching, 100);  // the boundary was reached, not just missed on one side
}

TEST(ShapeDistance, TurnedBoxBoundsHoldTheBox) {
    const S box = S::Box({1, 2, 3}, {2, 1, 0.5f}, std::cos(0.3f), std::sin(0.3f));
    const Bounds b = box.Aabb();
    // The three bits of k choose the sign on each axis, giving all eight corners: k = 5 is (2, -1,
    // 0.5).
    for (int k = 0; k < 8; ++k) {
        const Vec3 corner = box.a + box.FromBoxLocal({k & 1 ? 2.f : -2.f, k & 2 ? 1.f : -1.f,
                                                      k & 4 ? 0.5f : -0.5f});
        // Widened by a hair, since a corner may round to just outside the bounds.
        EXPECT_TRUE(b.Expanded(1e-5f).Contains(corner)) << k;
    }
    // Holding the corners would also pass with bounds that are too large; this pins the exact
    // reach, 1.911 + 0.148 = 2.058.
    EXPECT_NEAR(b.extents.x, 2.f * std::cos(0.3f) + 0.5f * std::sin(0.3f), 1e-5f);
}

}  // namespace
}  // namespace ab
