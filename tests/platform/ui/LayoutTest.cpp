/*
 * Checks how a RectTransform's anchors, pivot, offset and size become a rectangle in window
 * points, on screen-space and world-space canvases. The tests build widgets under a canvas, set
 * fields and read ScreenRect() or the scale factor straight away, without stepping a frame.
 * Anchored positions count y upwards from the bottom, while the rectangles read back count y
 * downwards from the top. Display insets are shared static state, so the test that sets them
 * clears them at its end.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/device/Display.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiLayout.h"

namespace ab {
namespace {

using test::UiFixture;

// The ASSERT returns from this helper alone: it keeps r-> off an empty optional, and the calling
// test still goes on to its next check.
void ExpectRect(const std::optional<UiRect>& r, UiRect expected, const char* what) {
    ASSERT_TRUE(r.has_value()) << what;
    EXPECT_NEAR(r->min.x, expected.min.x, 1e-3f) << what;
    EXPECT_NEAR(r->min.y, expected.min.y, 1e-3f) << what;
    EXPECT_NEAR(r->max.x, expected.max.x, 1e-3f) << what;
    EXPECT_NEAR(r->max.y, expected.max.y, 1e-3f) << what;
}

struct AnchorCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, position, size;
    UiRect expected;  // window points, y down, on a 1920 x 1080 window
};

TEST(Layout, AnchorsPivotAndOffsetsPlaceWidgetsInTheParent) {
    // Worked example, top-right case: the pivot lands at (1920 - 10, 1080 - 10) = (1910, 1070)
    // with y up, the widget reaches 300 left and 80 down to (1610, 990), and flipping y gives 10
    // to 90. Where the anchors are apart, size is added to their span: the top strip is 1920 - 40
    // = 1880 wide, but 120 tall because its y anchors coincide.
    const std::vector<AnchorCase> cases = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {{860, 490}, {1060, 590}}},
        {"bottom-left corner, pivot at its own corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {20, 30},
         {100, 50},
         {{20, 1000}, {120, 1050}}},
        {"top-right corner, pivot top-right",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {300, 80},
         {{1610, 10}, {1910, 90}}},
        {"stretched across the top strip",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 0},
         {-40, 120},
         {{20, 0}, {1900, 120}}},
        {"full stretch with insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-100, -100},
         {{50, 50}, {1870, 1030}}},
    };
    for (const auto& c : cases) {
        UiFixture f;
        GameObject* o = f.engine.CreateObject(c.name, &f.canvasObject->transform());
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.position;
        rt->sizeDelta = c.size;
        ExpectRect(rt->ScreenRect(), c.expected, c.name);
    }
}

TEST(Layout, ChildrenLayOutInsideTheirParentAndInheritItsScale) {
    UiFixture f;
    GameObject* panel = f.Widget("panel", {0.5f, 0.5f}, {0, 0}, {400, 200});
    GameObject* child = f.engine.CreateObject("child", &panel->transform());
    auto* rt = child->AddComponent<RectTransform>();
    // Both arguments are insets counted inwards, so the second one reads back from offsetMax
    // negated. The panel covers (760, 440) to (1160, 640), and 10 off each side gives the
    // rectangle below.
    rt->Stretch({10, 10}, {10, 10});
    ExpectRect(rt->ScreenRect(), {{770, 450}, {1150, 630}}, "inset child");
    EXPECT_EQ(rt->offsetMin(), Vec2(10, 10));
    EXPECT_EQ(rt->offsetMax(), Vec2(-10, -10));

    // Scaling the panel about its pivot (its centre) scales the child with it.
    panel->transform().SetLocalScale({0.5f, 0.5f, 1});
    ExpectRect(panel->GetComponent<RectTransform>()->ScreenRect(), {{860, 490}, {1060, 590}},
               "panel");
    // The child's 380 x 180 halves to 190 x 90 around the shared centre (960, 540), so its inset
    // from the panel is now 5 points instead of 10.
    ExpectRect(rt->ScreenRect(), {{865, 495}, {1055, 585}}, "scaled child");
    EXPECT_EQ(rt->rectSize(), Vec2(380, 180)) << "own units do not change with scale";
}

TEST(Layout, WidgetsUnderAPlainHolderLayOutAgainstTheCanvas) {
    UiFixture f;
    // The holder gets no RectTransform, so it has no rectangle of its own to anchor to. The
    // child's bottom-left anchor then means the canvas corner: its centre is 50 up and 50 right of
    // it.
    GameObject* holder = f.engine.CreateObject("holder", &f.canvasObject->transform());
    GameObject* w = f.Widget("w", {0, 0}, {50, 50}, {100, 100}, holder);
    ExpectRect(w->GetComponent<RectTransform>()->ScreenRect(), {{0, 980}, {100, 1080}},
               "holder child");
}

TEST(Layout, CanvasScalesFromItsReferenceResolution) {
    UiFixture f;
    f.canvas->referenceResolution = {1280, 720};
    f.canvas->scaleMode = Canvas::ScaleMode::MatchWidthOrHeight;
    f.canvas->matchWidthOrHeight = 0.f;
    // Matching the width gives 1920 / 1280 = 1.5. The height ratio is 1.5 as well, so it takes the
    // 2560 x 720 window further down to tell the two apart.
    EXPECT_FLOAT_EQ(f.canvas->scaleFactor(), 1.5f);
    GameObject* w = f.Widget("w", {0.5f, 0.5f}, {0, 0}, {100, 100});
    ExpectRect(w->GetComponent<RectTransform>()->ScreenRect(), {{885, 465}, {1035, 615}}, "scaled");

    // A window twice as wide but as tall: width-matching doubles, height-matching keeps 1,
    // halfway blends in log space (sqrt 2).
    f.ui.SetScreenSize({2560, 720});
    EXPECT_FLOAT_EQ(f.canvas->scaleFactor(), 2.f);
    f.canvas->matchWidthOrHeight = 1.f;
    EXPECT_FLOAT_EQ(f.canvas->scaleFactor(), 1.f);
    f.canvas->matchWidthOrHeight = 0.5f;
    EXPECT_NEAR(f.canvas->scaleFactor(), std::sqrt(2.f), 1e-5f);
}

// The expected scale is the smaller of safe width / 1920 and safe height / 1080. In the last row
// the insets leave 2160 x 1020, which gives 1.125 and 0.944, so the height decides.
TEST(Layout, TheGamesCanvasesFitTheirReferenceInsideTheSafeArea) {
    struct Case {
        Vec2 window;
        Display::Insets insets;
        float scale;  // window points per canvas unit
    };
    const Case cases[] = {
        {{1280, 720}, {}, 2.f / 3.f},         // 16:9: exactly the reference
        {{2400, 1080}, {}, 1.f},              // 20:9 phone: the width to spare
        {{2520, 1080}, {}, 1.f},              // 21:9
        {{1024, 768}, {}, 1024.f / 1920.f},   // 4:3: the height to spare
        {{3200, 1440}, {}, 1440.f / 1080.f},  // a large phone
        {{2400, 1080}, {200, 0, 0, 0}, 1.f},  // a notch on the left still leaves 2200 wide
        {{2340, 1080}, {90, 0, 90, 60}, 1020.f / 1080.f},  // and a home bar takes height
    };
    for (const Case& c : cases) {
        UiFixture f;
        Display::SetInsets(c.insets);
        f.ui.SetScreenSize(c.window);
        EXPECT_NEAR(f.canvas->scaleFactor(), c.scale, 1e-5f) << c.window.x << "x" << c.window.y;
        const Display::SafeRect safe = Display::SafeArea(c.window);
        // Dividing the safe size by the scale gives the room in canvas units. One axis comes out
        // at its reference size and the other at no less: 1024 x 768 yields 1920 x 1440. The 0.01
        // below absorbs float rounding.
        const Vec2 units = Vec2{safe.xMax - safe.xMin, safe.yMax - safe.yMin} / c.scale;
        EXPECT_GE(units.x, 1920.f - 0.01f);
        EXPECT_GE(units.y, 1080.f - 0.01f);
    }
    // Without this reset the last row's insets would still apply in whichever test runs next in
    // the process.
    Display::SetInsets({});
}

TEST(Layout, WorldSpaceElementsPinToTheirProjectedPositionOrVanishBehindTheCamera) {
    UiFixture f;
    f.canvas->renderMode = Canvas::RenderMode::WorldSpace;
    // A stand-in camera: the world x, y plane maps onto the viewport, z is depth.
    f.canvas->worldToViewport = [](const Vec3& p) { return Vec3{p.x / 10.f, p.y / 10.f, p.z}; };
    GameObject* bars = f.engine.CreateObject("bars", &f.canvasObject->transform());
    GameObject* bar = f.Widget("bar", {0.5f, 0.5f}, {0, 20}, {120, 16}, bars);
    // The world position fixes the pivot, and the anchored position (0, 20) stays on top of it as
    // an offset in window points. The centre ends at y = 810 - 20 = 790, and half of 16 either way
    // gives 782 to 798.
    bar->transform().SetPosition({5, 2.5f, 8});  // viewport (0.5, 0.25)
    // Pivot at (960, 810) in window points, lifted 20 up.
    ExpectRect(bar->GetComponent<RectTransform>()->ScreenRect(), {{900, 782}, {1020, 798}},
               "pinned");

    // Same x and y with a negative depth: the projection still yields a viewport point, so the
    // depth has to be what removes the rectangle.
    bar->transform().SetPosition({5, 2.5f, -1});
    EXPECT_FALSE(bar->GetComponent<RectTransform>()->ScreenRect().has_value());
}

TEST(Layout, WorldSpaceCanvasesUseTheMainCameraByDefault) {
    UiFixture f;
    f.canvas->renderMode = Canvas::RenderMode::WorldSpace;
    GameObject* label = f.Widget("name", {0.5f, 0.5f}, {0, 0}, {200, 40});
    label->transform().SetPosition({0, 0, 10});
    // No worldToViewport is set here, so the canvas has to find a camera itself. The same label
    // gains a rectangle once a tagged camera exists, which means that an earlier failed lookup
    // must not stick.
    EXPECT_FALSE(label->GetComponent<RectTransform>()->ScreenRect().has_value())
        << "no camera, nothing to pin to";

    GameObject* cam = f.engine.CreateObject("Main Camera");
    cam->SetTag(std::string(Camera::kMainCameraTag));
    cam->AddComponent<Camera>();  // at the origin looking along +Z
    ExpectRect(label->GetComponent<RectTransform>()->ScreenRect(), {{860, 520}, {1060, 560}},
               "straight ahead is the middle of the screen");
}

TEST(Layout, AWidgetOutsideAnyCanvasHasNoScreenRect) {
    // A bare engine is used because the fixture would bring a canvas with it. The size must still
    // be a defined zero.
    Engine engine;
    auto* rt = engine.CreateObject("loose")->AddComponent<RectTransform>();
    EXPECT_FALSE(rt->ScreenRect().has_value());
    EXPECT_EQ(rt->rectSize(), Vec2(0));
}

}  // namespace
}  // namespace ab
