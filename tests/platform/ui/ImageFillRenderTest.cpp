// Filled images drawn for real: Dear ImGui's OpenGL back-end renders a grid of them into a small
// off-screen window, and every pixel is checked against the fill worked out here independently.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FontSets.h"
#include "platform/ui/ImGuiBackend.h"
#include "platform/ui/ImGuiPainter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "support/SharedGlWindow.h"

// SDL keeps its D-Bus connection (screen-saver inhibition) for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer looks this function up by its plain C name, so it must keep that name and its
    // C linkage. In a build without the sanitizer nothing calls it.
    return "leak:libdbus-1.so\n";
}

namespace ab {
namespace {

// Room for the largest grid: 5 amounts take 5 * 48 = 240 pixels across and 8 pie rows take 8 * 48
// = 384 down.
constexpr int kWidth = 256, kHeight = 400;
// The image is 8 pixels smaller than its cell, which leaves 4 pixels of background on each side
// where spilled colour would show.
constexpr float kCell = 48.f, kSide = 40.f;  // grid pitch and image size, pixels
constexpr float kEdgeMargin = 1.6f;          // pixels this near an edge may be blended
constexpr float kEdgeShare = 0.06f;          // of the shape's pixels: blended ones
constexpr float kAmounts[] = {0.f, 0.25f, 0.5f, 0.75f, 1.f};
constexpr Color kFill{1.f, 0.f, 0.f, 1.f};
constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;

enum class Shape { Rect, Circle, Rounded };

// One grid row. The direction matters to pies only; the expected result for bars and columns
// ignores it.
struct Row {
    FillOrigin origin;
    bool clockwise;
};

struct Case {
    const char* name;
    FillMethod method;
    Shape shape;
    const char* sprite;  // or none: a plain image (rounded by `corner`)
    float corner;
    std::vector<Row> rows;
};

// All four starting sides in both directions.
const std::vector<Row> kPieRows = {{FillOrigin::Top, true},     {FillOrigin::Right, true},
                                   {FillOrigin::Bottom, true},  {FillOrigin::Left, true},
                                   {FillOrigin::Top, false},    {FillOrigin::Right, false},
                                   {FillOrigin::Bottom, false}, {FillOrigin::Left, false}};

// What the pixel at `p` should show, and whether it is too near an edge to tell.
struct Expectation {
    bool filled = false;
    // Set for pixels that smoothing may blend, so they are left out of the exact comparison.
    bool unsure = false;
};

float DistanceToRay(Vec2 p, Vec2 c, Vec2 dir) {
    // Clamped at 0 because the ray starts at c: a point behind it is measured to the centre, not
    // to the line running on backwards.
    const float s = std::max(0.f, glm::dot(p - c, dir));
    return glm::length(p - (c + dir * s));
}

// Unit vector from the centre to the side a pie starts at. Pixel y points down, so the top is -1.
Vec2 Direction(FillOrigin o) {
    switch (o) {
        case FillOrigin::Left:
            return {-1, 0};
        case FillOrigin::Right:
            return {1, 0};
        case FillOrigin::Bottom:
            return {0, 1};
        case FillOrigin::Top:
            break;
    }
    return {0, -1};
}

// Signed distance from the shape's edge, negative inside.
float ShapeDistance(Shape shape, const UiRect& r, float corner, Vec2 p) {
    const Vec2 c = r.center(), half = r.size() * 0.5f;
    if (shape == Shape::Circle) return glm::length(p - c) - std::min(half.x, half.y);
    const float k = shape == Shape::Rounded ? corner : 0.f;
    // The usual rounded box distance: shrink the box by the corner radius, measure to that, then
    // subtract the radius. With half size 20 and radius 12, the square's corner gives q = (12,12)
    // and about 17 - 12 = 5, outside; the middle of a side gives (12,-8) and 0, on the edge; the
    // centre gives -8 - 12 = -20.
    const Vec2 q = glm::abs(p - c) - half + Vec2{k};
    return glm::length(glm::max(q, Vec2{0})) + std::min(std::max(q.x, q.y), 0.f) - k;
}

// Works out a pixel from geometry alone, without the painter's triangles, so the two can disagree.
// The shape is tested first, then the angle for pies or the distance from the origin side for the
// others.
Expectation Expect(const Case& k, const Row& row, float amount, const UiRect& r, Vec2 p) {
    Expectation e;
    const float edge = ShapeDistance(k.shape, r, k.corner, p);
    if (std::abs(edge) < kEdgeMargin) e.unsure = true;
    // An early return keeps unsure, so pixels along the outline stay excluded even when nothing is
    // filled.
    if (edge > 0.f || amount <= 0.f) return e;
    const Vec2 c = r.center();
    if (k.method == FillMethod::Radial360) {
        const Vec2 start = Direction(row.origin);
        const Vec2 v = p - c;
        // Angle from the start direction to the pixel. With y down a positive angle is clockwise:
        // starting at the top, a pixel straight to the right gives a quarter turn.
        float a = std::atan2(start.x * v.y - start.y * v.x, glm::dot(start, v));  // clockwise
        if (!row.clockwise) a = -a;
        // Brings the angle into one full turn, so a pixel just before the start counts as almost
        // 360 degrees, not as slightly negative.
        if (a < 0.f) a += kTwoPi;
        // A full pie skips the angle test, as rounding could turn an angle just below zero into
        // exactly one turn.
        e.filled = amount >= 1.f || a < amount * kTwoPi;
        // A partial pie has two straight cuts, at the start and at the end of the sweep. A full
        // one has none, so its pixels there must be solid.
        if (amount < 1.f) {
            const float sweep = (row.clockwise ? 1.f : -1.f) * amount * kTwoPi;
            // The start direction rotated by the sweep: from the top (0,-1), a clockwise quarter
            // gives (1,0), to the right.
            const Vec2 end{start.x * std::cos(sweep) - start.y * std::sin(sweep),
                           start.x * std::sin(sweep) + start.y * std::cos(sweep)};
            if (DistanceToRay(p, c, start) < kEdgeMargin || DistanceToRay(p, c, end) < kEdgeMargin)
                e.unsure = true;
        }
        return e;
    }
    float along = 0.f, length = 0.f;  // from the origin edge
    switch (row.origin) {
        case FillOrigin::Left:
            along = p.x - r.min.x, length = r.width();
            break;
        case FillOrigin::Right:
            along = r.max.x - p.x, length = r.width();
            break;
        case FillOrigin::Top:
            along = p.y - r.min.y, length = r.height();
            break;
        case FillOrigin::Bottom:
            along = r.max.y - p.y, length = r.height();
            break;
    }
    // From the left with 0.25 of 40 pixels the cut lies at 10: a pixel centre at 7.5 must be
    // filled, one at 12.5 must not, and those from 8.5 to 11.5 are unsure.
    e.filled = along < amount * length;
    if (amount < 1.f && std::abs(along - amount * length) < kEdgeMargin) e.unsure = true;
    return e;
}

class ImageFillRender : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // The window is only borrowed from the shared helper, so the fixture does not destroy it.
        window_ = test::SharedGlWindow(kWidth, kHeight, &error);
        // Skipping here also skips the test body, but TearDown still runs.
        if (!window_) GTEST_SKIP() << "no display for GL tests: " << error;
        window_->DrawableSize(&width_, &height_);
        renderer_ = Renderer::Create(engine_, *window_, &error);  // clears the frame
        ASSERT_NE(renderer_, nullptr) << error;
        ASSERT_TRUE(imgui_.Init(window_->nativeHandle(), window_->glContext()));
        painter_ = std::make_unique<ImGuiPainter>(imgui_, fonts_);
        ui_.SetPainter(painter_.get());
        // Uses the real drawable size, which may differ from the size asked for.
        ui_.SetScreenSize(Vec2{static_cast<float>(width_), static_cast<float>(height_)});
        engine_.SetService<UiSystem>(&ui_);
        // The renderer is added before the UI so that the frame is cleared first and the images
        // are drawn over it.
        engine_.AddSystem(renderer_.get());
        engine_.AddSystem(&ui_);
    }
    void TearDown() override {
        // Nothing was registered if SetUp was skipped or could not create the renderer.
        if (!renderer_) return;
        // The engine is declared first and therefore destroyed last, so it must let go of both
        // systems before they are gone.
        engine_.RemoveSystem(&ui_);
        engine_.RemoveSystem(renderer_.get());
        renderer_.reset();
    }

    // One frame of the case's grid: a row per origin and sense, a column per amount.
    PixelImage Draw(const Case& k) {
        GameObject* root = engine_.CreateObject(k.name);
        auto* canvas = root->AddComponent<Canvas>();
        // Equal to the screen size, so one canvas unit is one pixel and the grid positions can be
        // compared directly.
        canvas->referenceResolution = Vec2{static_cast<float>(width_), static_cast<float>(height_)};
        for (size_t row = 0; row < k.rows.size(); ++row)
            for (size_t col = 0; col < std::size(kAmounts); ++col) {
                GameObject* o = engine_.CreateObject("cell", &root->transform());
                // Anchored to the top left corner. Anchored positions have y pointing up while
                // Centre counts down, hence the -1.
                o->AddComponent<RectTransform>(Vec2{0, 1}, Centre(row, col) * Vec2{1, -1},
                                               Vec2{kSide});
                auto* image = o->AddComponent<Image>(kFill, k.sprite ? k.sprite : "");
                image->cornerRadius = k.corner;
                Image::MakeFilled(*image, k.method, k.rows[row].origin);
                image->fillClockwise = k.rows[row].clockwise;
                image->fillAmount = kAmounts[col];
            }
        engine_.Step(1.0 / 60);
        // Captured before the swap, because the back buffer's contents are undefined after it.
        PixelImage frame = renderer_->CaptureFrame();
        window_->SwapBuffers();
        // One more frame after the destroy, so the next case starts without this grid.
        engine_.Destroy(root);
        engine_.Step(1.0 / 60);
        window_->SwapBuffers();
        return frame;
    }
    // Shared by the drawing and the checking, so both agree on where a cell is. The first cell is
    // centred at (24,24).
    static Vec2 Centre(size_t row, size_t col) {
        return Vec2{(static_cast<float>(col) + 0.5f) * kCell,
                    (static_cast<float>(row) + 0.5f) * kCell};
    }

    Engine engine_;
    Window* window_ = nullptr;
    int width_ = 0, height_ = 0;
    std::unique_ptr<Renderer> renderer_;
    ImGuiBackend imgui_;
    FontSets fonts_;
    std::unique_ptr<ImGuiPainter> painter_;
    UiSystem ui_;
};

TEST_F(ImageFillRender, EveryFillShowsItsShareCutToTheImagesShape) {
    const std::vector<Case> cases = {
        {"a cooldown pie on a round button", FillMethod::Radial360, Shape::Circle, "Icons/Circle",
         0.f, kPieRows},
        {"a pie on a plain square", FillMethod::Radial360, Shape::Rect, nullptr, 0.f, kPieRows},
        {"a pie on a rounded square", FillMethod::Radial360, Shape::Rounded, nullptr, 12.f,
         kPieRows},
        {"bars in a rounded square",
         FillMethod::Horizontal,
         Shape::Rounded,
         nullptr,
         12.f,
         {{FillOrigin::Left, true}, {FillOrigin::Right, true}}},
        {"columns in a rounded square",
         FillMethod::Vertical,
         Shape::Rounded,
         nullptr,
         12.f,
         {{FillOrigin::Bottom, true}, {FillOrigin::Top, true}}},
        {"bars on a round icon",
         FillMethod::Horizontal,
         Shape::Circle,
         "Icons/Circle",
         0.f,
         {{FillOrigin::Left, true}, {FillOrigin::Right, true}}},
        {"columns on a round icon",
         FillMethod::Vertical,
         Shape::Circle,
         "Icons/Circle",
         0.f,
         {{FillOrigin::Bottom, true}, {FillOrigin::Top, true}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const PixelImage frame = Draw(k);
        // The pixel positions below hold only if the capture has the drawable's width.
        ASSERT_EQ(frame.width, width_);
        for (size_t row = 0; row < k.rows.size(); ++row)
            for (size_t col = 0; col < std::size(kAmounts); ++col) {
                const float amount = kAmounts[col];
                SCOPED_TRACE("origin " + std::to_string(static_cast<int>(k.rows[row].origin)) +
                             (k.rows[row].clockwise ? " clockwise" : " counter-clockwise") +
                             ", amount " + std::to_string(amount));
                const Vec2 c = Centre(row, col);
                const UiRect r{c - Vec2{kSide / 2}, c + Vec2{kSide / 2}};
                // wrong counts clear mismatches, red the pixels drawn, inside those of the whole
                // shape and filled those expected.
                int wrong = 0, red = 0, inside = 0, filled = 0;
                // The whole cell: nothing spills outside the image's shape.
                for (int y = static_cast<int>(c.y - kCell / 2); y < c.y + kCell / 2; ++y)
                    for (int x = static_cast<int>(c.x - kCell / 2); x < c.x + kCell / 2; ++x) {
                        // Coverage is judged at the pixel's centre, half a pixel in from its
                        // corner.
                        const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                        const std::uint8_t* px = frame.At(x, y);
                        // A blended pixel is neither red nor background, so outside the unsure
                        // band it counts as wrong whichever was expected.
                        const bool isRed = px[0] > 200 && px[1] < 60 && px[2] < 60;
                        const bool isBack = px[0] < 60 && px[1] < 60 && px[2] < 60;
                        red += isRed;
                        inside += ShapeDistance(k.shape, r, k.corner, p) <= 0.f;
                        const Expectation e = Expect(k, k.rows[row], amount, r, p);
                        filled += e.filled;
                        if (!e.unsure && !(e.filled ? isRed : isBack)) ++wrong;
                    }
                EXPECT_EQ(wrong, 0);
                // Blended edge pixels aside, the red share is the fill's.
                EXPECT_NEAR(red, filled, kEdgeShare * inside);
                // Checks the expectation itself, without the picture. It holds for pies because
                // the shapes are symmetric and the amounts are quarters; a bar over a quarter of a
                // circle's width covers only about a fifth of its area.
                if (k.method == FillMethod::Radial360) {
                    EXPECT_NEAR(static_cast<float>(filled) / static_cast<float>(inside), amount,
                                kEdgeShare);
                }
            }
    }
}

}  // namespace
}  // namespace ab
