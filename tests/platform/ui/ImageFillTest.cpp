/*
 * Checks how a fill amount turns a rectangle or an outline into the shape that gets drawn. The
 * direct tests call ImageFill::Compute and judge the FillShape it returns, by its edges when it is
 * a rectangle and by its triangles' points and total area otherwise. The painting tests set
 * fillAmount on an Image, call Paint with a recording painter and read back the calls, rectangles
 * and triangles it logged. Window points run downwards throughout, so the top edge has the smaller
 * y.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "UiTestSupport.h"
#include "platform/ui/BuiltinSprites.h"
#include "platform/ui/ImageFill.h"

namespace ab {
namespace {

// The centre is (200, 150). Unequal sides make a mix-up of width and height show in the expected
// numbers.
const UiRect kBox{{100, 100}, {300, 200}};  // 200 x 100 points
constexpr float kArea = 200.f * 100.f;

struct BarCase {
    const char* name;
    FillMethod method;
    FillOrigin origin;
    float amount;
    UiRect expected;
};

// A quarter of the 200 point width is 50, so the left bar ends at x = 150 and the right one starts
// at x = 250. Vertically 0.3 of 100 is 30, and since y grows downwards the bottom bar starts at
// 170. Amounts outside 0 to 1 are clamped: -0.5 must give a zero-width rectangle on the left edge,
// not one turned inside out.
TEST(ImageFill, BarsGrowFromTheirOriginEdge) {
    const std::vector<BarCase> cases = {
        {"quarter from the left",
         FillMethod::Horizontal,
         FillOrigin::Left,
         0.25f,
         {{100, 100}, {150, 200}}},
        {"quarter from the right",
         FillMethod::Horizontal,
         FillOrigin::Right,
         0.25f,
         {{250, 100}, {300, 200}}},
        {"87.5 of 200 health",
         FillMethod::Horizontal,
         FillOrigin::Left,
         87.5f / 200.f,
         {{100, 100}, {187.5f, 200}}},
        {"bottom up", FillMethod::Vertical, FillOrigin::Bottom, 0.3f, {{100, 170}, {300, 200}}},
        {"top down", FillMethod::Vertical, FillOrigin::Top, 0.3f, {{100, 100}, {300, 130}}},
        {"above 1 is full", FillMethod::Horizontal, FillOrigin::Left, 1.7f, kBox},
        {"below 0 is empty",
         FillMethod::Horizontal,
         FillOrigin::Left,
         -0.5f,
         {{100, 100}, {100, 200}}},
    };
    for (const auto& c : cases) {
        const FillShape s = ImageFill::Compute(kBox, c.method, c.origin, true, c.amount);
        // The checks below read s.rect, which is the result only when isRect is set, so a triangle
        // result stops the test here.
        ASSERT_TRUE(s.isRect) << c.name;
        EXPECT_NEAR(s.rect.min.x, c.expected.min.x, 1e-3f) << c.name;
        EXPECT_NEAR(s.rect.min.y, c.expected.min.y, 1e-3f) << c.name;
        EXPECT_NEAR(s.rect.max.x, c.expected.max.x, 1e-3f) << c.name;
        EXPECT_NEAR(s.rect.max.y, c.expected.max.y, 1e-3f) << c.name;
    }
}

TEST(ImageFill, PiesCoverTheirShareOfTheRectangle) {
    for (bool cw : {true, false}) {
        // Starts below zero so that the empty pie, with area 0, still passes the strict
        // greater-than check.
        float previous = -1.f;
        // The amounts must stay in rising order, because each area is compared with the one before
        // it. Having 0.999 next to 1 also catches a pie that closes too early.
        for (float amount : {0.f, 0.1f, 0.25f, 0.4f, 0.5f, 0.625f, 0.75f, 0.9f, 0.999f, 1.f}) {
            const FillShape s =
                ImageFill::Compute(kBox, FillMethod::Radial360, FillOrigin::Top, cw, amount);
            // The rectangle is not square, so equal angles do not give equal areas; at the
            // quarter marks (corners symmetric) they do.
            const float area = ImageFill::Area(s);
            // Comparing floats with == is exact here because amount comes from the same literals.
            // The amounts in between, such as 0.4, take only the growth and upper bound checks.
            const bool quarterMark = amount == 0.f || amount == 0.25f || amount == 0.5f ||
                                     amount == 0.75f || amount == 1.f;
            if (quarterMark) {
                EXPECT_NEAR(area, kArea * amount, 0.5f) << amount << (cw ? " cw" : " ccw");
            }
            EXPECT_GT(area, previous) << "the pie grows with the amount";
            EXPECT_LE(area, kArea + 0.5f);
            previous = area;
        }
    }
    // On a square, area follows the angle between corners' quarter marks too.
    const UiRect square{{0, 0}, {100, 100}};
    // An eighth of a turn from the top ends at the top right corner, so the pie is the triangle
    // (50, 0), (100, 0), (50, 50). Its area is 50 * 50 / 2 = 1250, an eighth of 10000.
    EXPECT_NEAR(ImageFill::Area(ImageFill::Compute(square, FillMethod::Radial360, FillOrigin::Top,
                                                   true, 0.125f)),
                1250.f, 0.5f);
}

// Clockwise is meant as seen on the screen: from the top the pie sweeps right, over x 200 to 300
// and y 100 to 150. Counter-clockwise gives the mirror image, so only the x bound flips.
TEST(ImageFill, AClockwiseQuarterFromTheTopIsTheTopRightQuadrant) {
    const FillShape cw =
        ImageFill::Compute(kBox, FillMethod::Radial360, FillOrigin::Top, true, 0.25f);
    for (Vec2 p : cw.triangles) {
        EXPECT_GE(p.x, 200.f - 1e-3f);
        EXPECT_LE(p.y, 150.f + 1e-3f);
    }
    const FillShape ccw =
        ImageFill::Compute(kBox, FillMethod::Radial360, FillOrigin::Top, false, 0.25f);
    for (Vec2 p : ccw.triangles) {
        EXPECT_LE(p.x, 200.f + 1e-3f);
        EXPECT_LE(p.y, 150.f + 1e-3f);
    }
}

// The amount decides which painter call is made: none at 0, triangles for a partial pie, and a
// single plain rectangle at 1, where no pie has to be cut.
TEST(ImageFill, PaintingAFilledImageDrawsOnlyTheFilledPart) {
    SpriteRegistry sprites;
    test::RecordingPainter p;
    Engine engine;
    Image* pie = engine.CreateObject("cooldown")->AddComponent<Image>(Color{0, 0, 0, 0.6f});
    Image::MakeFilled(*pie, FillMethod::Radial360, FillOrigin::Top);

    pie->fillAmount = 0.f;  // ready: nothing drawn
    pie->Paint(p, kBox, 1.f, sprites);
    EXPECT_TRUE(p.calls.empty());

    pie->fillAmount = 0.5f;
    pie->Paint(p, kBox, 1.f, sprites);
    ASSERT_EQ(p.calls, (std::vector<std::string>{"triangles"}));
    // The recorded points are wrapped in a FillShape so that ImageFill::Area can measure them;
    // isRect has to be false for the triangles to count. Half of 20000 is 10000.
    FillShape drawn;
    drawn.isRect = false;
    drawn.triangles = p.triangles;
    EXPECT_NEAR(ImageFill::Area(drawn), kArea / 2, 0.5f);

    // Without this the "triangles" entry of the half-filled paint would still stand before "rect".
    p.calls.clear();
    pie->fillAmount = 1.f;
    pie->Paint(p, kBox, 1.f, sprites);
    EXPECT_EQ(p.calls, (std::vector<std::string>{"rect"}));
}

// An icon is drawn by a callback that knows nothing of fills, so a bar is made by clipping: push
// the filled rectangle, draw the whole icon, pop. At 0.5 the clip runs from x 100 to 200.
TEST(ImageFill, AnIconBarIsCutToItsFilledPart) {
    SpriteRegistry sprites;
    int drawn = 0;
    // The callback draws nothing on the painter, so p.calls ends up holding only the clip and its
    // pop. The rectangle check sits inside the callback, and the drawn counter proves that it ran
    // exactly once.
    sprites.Register("Icons/Test", [&](UiPainter&, const UiRect& r, const Color&) {
        ++drawn;
        EXPECT_EQ(r, kBox) << "the whole icon is drawn, clipped";
    });
    test::RecordingPainter p;
    Engine engine;
    Image* bar = engine.CreateObject("bar")->AddComponent<Image>(Color{}, "Icons/Test");
    Image::MakeFilled(*bar, FillMethod::Horizontal, FillOrigin::Left);
    bar->fillAmount = 0.5f;
    bar->Paint(p, kBox, 1.f, sprites);
    EXPECT_EQ(drawn, 1);
    ASSERT_EQ(p.calls, (std::vector<std::string>{"clip", "pop"}));
    EXPECT_EQ(p.rects[0], (UiRect{{100, 100}, {200, 200}}));
}

// Fills cut to an outline: a round button's pie stays within its circle and, on shapes that
// look the same a quarter turn round, covers exactly its share at the quarter marks.
TEST(ImageFill, PiesCutToAnOutlineCoverTheirShareOfIt) {
    // The centre is (60, 60) and the circle touches all four sides.
    const UiRect square{{0, 0}, {120, 120}};
    // For the rounded square the bound is 60 * sqrt(2), about 84.85, the distance from the centre
    // to a corner of the square. It is looser than the circle's bound of 60, which is the circle's
    // own radius.
    struct Outline {
        const char* name;
        FillOutline outline;
        float radius;  // every point lies this near the centre
    };
    const std::vector<Outline> outlines = {
        {"circle", FillOutline::Circle(square), 60.f},
        {"rounded square", FillOutline::Rounded(square, 30.f), 60.f * std::numbers::sqrt2_v<float>},
    };
    for (const Outline& o : outlines) {
        // The full area is measured from a full fill, not taken from a formula: the curved edges
        // are made of chords, so it falls a little short of the ideal shape. Shares of the
        // measured area can then be held to one part in ten thousand.
        const float whole = ImageFill::Area(
            ImageFill::Compute(o.outline, square, FillMethod::Radial360, FillOrigin::Top, true, 1));
        for (FillOrigin origin :
             {FillOrigin::Top, FillOrigin::Right, FillOrigin::Bottom, FillOrigin::Left})
            for (bool cw : {true, false})
                for (float amount : {0.f, 0.25f, 0.5f, 0.75f, 1.f}) {
                    // Two outlines, four origins, two directions and five amounts make 80
                    // combinations that share the checks below, so a failure has to name its own.
                    SCOPED_TRACE(std::string(o.name) + " origin " +
                                 std::to_string(static_cast<int>(origin)) +
                                 (cw ? " cw " : " ccw ") + std::to_string(amount));
                    const FillShape s = ImageFill::Compute(o.outline, square, FillMethod::Radial360,
                                                           origin, cw, amount);
                    // Unlike the plain rectangle, an outline yields triangles even at amounts 0
                    // and 1.
                    ASSERT_FALSE(s.isRect);
                    EXPECT_NEAR(ImageFill::Area(s), whole * amount, whole * 1e-4f);
                    for (Vec2 p : s.triangles)
                        EXPECT_LE(glm::length(p - square.center()), o.radius + 1e-3f);
                }
    }
    // A circle's pie is a circle's share, not a square's (its chords stray a quarter point).
    const float circle = std::numbers::pi_v<float> * 60.f * 60.f;
    // The ideal circle has an area of about 11310 against 14400 for the square, so a tolerance of
    // one percent, about 113, allows for the chords yet still rejects a pie cut from the square.
    EXPECT_NEAR(
        ImageFill::Area(ImageFill::Compute(FillOutline::Circle(square), square,
                                           FillMethod::Radial360, FillOrigin::Top, true, 1)),
        circle, circle * 0.01f);
}

// A bar over an outline is the part of the outline on one side of a straight cut. Each amount is
// checked for growth, for points that stay inside the circle and for points on the filled side of
// the cut.
TEST(ImageFill, BarsCutToAnOutlineKeepItsShape) {
    const UiRect square{{0, 0}, {120, 120}};
    const FillOutline circle = FillOutline::Circle(square);
    const float whole = ImageFill::Area(
        ImageFill::Compute(circle, square, FillMethod::Horizontal, FillOrigin::Left, true, 1));
    struct Bar {
        FillMethod method;
        FillOrigin origin;
        Vec2 kept;  // the filled side: points p with dot(p - centre, kept) >= -edge
    };
    // The kept direction points from the centre towards the origin edge. As y grows downwards,
    // Bottom is (0, 1) and Top is (0, -1).
    for (const Bar& b : {Bar{FillMethod::Horizontal, FillOrigin::Left, {-1, 0}},
                         Bar{FillMethod::Horizontal, FillOrigin::Right, {1, 0}},
                         Bar{FillMethod::Vertical, FillOrigin::Bottom, {0, 1}},
                         Bar{FillMethod::Vertical, FillOrigin::Top, {0, -1}}}) {
        SCOPED_TRACE(static_cast<int>(b.origin));
        float previous = -1.f;
        for (float amount : {0.f, 0.25f, 0.5f, 0.75f, 1.f}) {
            const FillShape s =
                ImageFill::Compute(circle, square, b.method, b.origin, true, amount);
            const float area = ImageFill::Area(s);
            EXPECT_GT(area, previous);
            previous = area;
            // The filled part reaches `amount` of the way across from the origin edge.
            const float edge = 120.f * (amount - 0.5f);
            // For Left at 0.25, edge is 120 * (0.25 - 0.5) = -30, so a point must lie at least 30
            // to the left of the centre. That means x <= 30, a quarter of the width.
            for (Vec2 p : s.triangles) {
                EXPECT_LE(glm::length(p - square.center()), 60.f + 1e-3f);
                EXPECT_GE(glm::dot(p - square.center(), b.kept), -edge - 1e-3f);
            }
        }
        // Only the middle cut is compared by area, because symmetry makes it exactly half. A cut
        // at a quarter of the width covers only about a fifth of a circle.
        EXPECT_NEAR(
            ImageFill::Area(ImageFill::Compute(circle, square, b.method, b.origin, true, 0.5f)),
            whole / 2, whole * 1e-4f);
    }
}

// The same pie is painted with three looks: an icon that has an outline, an icon without one, and
// no icon but rounded corners. Each time the recorded triangles must keep to the matching shape.
TEST(ImageFill, ARoundIconsPieIsDrawnWithinItsCircle) {
    SpriteRegistry sprites;
    BuiltinSprites::RegisterAll(sprites);
    // Registered with a draw callback alone, so there is no outline to cut the pie to.
    sprites.Register("Icons/Plain", [](UiPainter&, const UiRect&, const Color&) {});
    test::RecordingPainter p;
    Engine engine;
    Image* pie = engine.CreateObject("cooldown")->AddComponent<Image>(Color{0, 0, 0, 0.6f});
    Image::MakeFilled(*pie, FillMethod::Radial360, FillOrigin::Top);
    pie->fillAmount = 0.6f;

    pie->sprite = "Icons/Circle";  // 200 x 100: the circle is 100 across in the middle
    pie->Paint(p, kBox, 1.f, sprites);
    ASSERT_EQ(p.calls, (std::vector<std::string>{"triangles"}));
    for (Vec2 q : p.triangles)
        EXPECT_LE(glm::length(q - kBox.center()), 50.f + 1e-3f);

    // Resets the painter so that the triangles read below belong to the next paint alone.
    p = {};
    pie->sprite = "Icons/Plain";  // no outline: the image's rectangle
    pie->Paint(p, kBox, 1.f, sprites);
    FillShape drawn;
    drawn.isRect = false;
    drawn.triangles = p.triangles;
    EXPECT_NEAR(ImageFill::Area(drawn),
                ImageFill::Area(
                    ImageFill::Compute(kBox, FillMethod::Radial360, FillOrigin::Top, true, 0.6f)),
                0.5f);

    p = {};
    pie->sprite.clear();  // a plain image rounded to a pill keeps its round ends
    pie->cornerRadius = 50.f;
    pie->Paint(p, kBox, 1.f, sprites);
    // With a radius of 50 the round ends are centred at x = 150 and x = 250. dx is the distance
    // beyond those centres, and 0 between them. The tip (300, 150) gives exactly 50 and passes,
    // while the square corner (300, 100) would give about 70.7 and fail.
    for (Vec2 q : p.triangles) {
        const float dx = std::max(0.f, std::abs(q.x - 200.f) - 50.f);
        EXPECT_LE(std::hypot(dx, q.y - 150.f), 50.f + 1e-3f);
    }
}

}  // namespace
}  // namespace ab
