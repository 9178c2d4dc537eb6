/*
 * Checks that display insets turn into a safe rectangle, and that SafeAreaController copies this
 * rectangle into the anchors of its panel and the two strips. Insets go into Display's static
 * state and the size into the canvas; the anchors are read after an engine step. As that state
 * outlives a test, each test that sets insets clears them again. The last tests check Display
 * alone, both the parsing of insets and their limit.
 */
#include <gtest/gtest.h>

#include "platform/device/Display.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeAreaController.h"

namespace ab {
namespace {

struct SafeAreaCase {
    // Also becomes the gtest case name, so it may hold only letters, digits and underscores.
    const char* name;
    Display::Insets insets;
    // Fractions of the window with y counted from the bottom, so min.y comes from the bottom inset
    // and max.y from the top one.
    Vec2 min, max;         // the panel's anchors
    float topMin, botMax;  // the strips' inner edges
};

class SafeAreaControllerTest : public ::testing::TestWithParam<SafeAreaCase> {
protected:
    // Runs after a failed assertion too, so one case cannot leave its insets to the next.
    void TearDown() override { Display::SetInsets({}); }
};

TEST_P(SafeAreaControllerTest, ThePanelTakesTheSafeRectangleAndTheStripsTheRest) {
    const SafeAreaCase& c = GetParam();
    Display::SetInsets(c.insets);
    Engine engine;
    GameObject* canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<Canvas>()->SetScreenSize(Vec2{1280.f, 720.f});
    GameObject* panel = engine.CreateObject("Panel", &canvas->transform());
    auto* rect = panel->AddComponent<RectTransform>();
    auto* top = engine.CreateObject("Top", &canvas->transform())->AddComponent<RectTransform>();
    auto* bottom =
        engine.CreateObject("Bottom", &canvas->transform())->AddComponent<RectTransform>();
    auto* safe = panel->AddComponent<SafeAreaController>();
    // Both strips are assigned before the first step, so that step can already place them.
    safe->top = top;
    safe->botom = bottom;
    engine.Step(1.0 / 60.0);

    // For the notched case: left 128 / 1280 = 0.1, bottom 72 / 720 = 0.1, right 1 - 64 / 1280 =
    // 0.95 and top 1 - 36 / 720 = 0.95.
    EXPECT_NEAR(rect->anchorMin.x, c.min.x, 1e-5f);
    EXPECT_NEAR(rect->anchorMin.y, c.min.y, 1e-5f);
    EXPECT_NEAR(rect->anchorMax.x, c.max.x, 1e-5f);
    EXPECT_NEAR(rect->anchorMax.y, c.max.y, 1e-5f);
    // The outer corner of each strip stays on the window's edge; the inner edge alone follows the
    // inset.
    EXPECT_EQ(top->anchorMax, (Vec2{1.f, 1.f}));
    EXPECT_NEAR(top->anchorMin.y, c.topMin, 1e-5f);
    EXPECT_EQ(bottom->anchorMin, (Vec2{0.f, 0.f}));
    EXPECT_NEAR(bottom->anchorMax.y, c.botMax, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Displays, SafeAreaControllerTest,
    ::testing::Values(
        // A desktop window has no cut-outs: everything is safe, the strips collapse to the edges.
        SafeAreaCase{"Desktop", {}, {0.f, 0.f}, {1.f, 1.f}, 1.f, 0.f},
        // A notch on the left of a landscape phone and a home bar below.
        SafeAreaCase{
            "Notched", {128.f, 36.f, 64.f, 72.f}, {0.1f, 0.1f}, {0.95f, 0.95f}, 0.95f, 0.1f},
        // Insets wider than the window are scaled down to half of it: the controls keep room.
        SafeAreaCase{"TooWide", {1000.f, 0.f, 1000.f, 0.f}, {0.25f, 0.f}, {0.75f, 1.f}, 1.f, 0.f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SafeAreaController, ThePanelFollowsAResizeAndNewInsets) {
    Engine engine;
    GameObject* canvas = engine.CreateObject("Canvas");
    auto* c = canvas->AddComponent<Canvas>();
    c->SetScreenSize(Vec2{1280.f, 720.f});
    Transform* panel = SafeAreaController::Panel(engine, &canvas->transform());
    auto* rect = panel->gameObject().GetComponent<RectTransform>();
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(rect->anchorMin, Vec2(0.f));
    Display::SetInsets({240.f, 0.f, 0.f, 0.f});
    // Insets and size both change before a single step, and the panel must reflect the two
    // together: 240 / 2400 = 0.1.
    c->SetScreenSize(Vec2{2400.f, 1080.f});  // full screen on a notched phone
    engine.Step(1.0 / 60.0);
    EXPECT_FLOAT_EQ(rect->anchorMin.x, 0.1f);
    EXPECT_EQ(rect->anchorMax, Vec2(1.f));
    Display::SetInsets({});
}

TEST(DisplayTest, SafeAreaInsetsParseFromFourPixelCounts) {
    std::string error;
    const auto insets = Display::ParseInsets("40,0,20,30", &error);
    ASSERT_TRUE(insets) << error;
    EXPECT_EQ(*insets, (Display::Insets{40.f, 0.f, 20.f, 30.f}));
    // Covers a wrong count, an empty field, a non-number, a negative, a fraction and values that
    // are too large.
    for (const char* bad : {"", "1,2,3", "1,2,3,4,5", "1,2,x,4", "-1,0,0,0", "1,,2,3", "1.5,0,0,0",
                            "4001,0,0,0", "99999999,0,0,0"}) {
        // Cleared so that a message left by the previous string cannot satisfy the check below.
        error.clear();
        EXPECT_FALSE(Display::ParseInsets(bad, &error)) << bad;
        EXPECT_NE(error.find("L,T,R,B"), std::string::npos) << bad;
    }
}

TEST(DisplayTest, InsetsNeverTakeMoreThanHalfOfAnAxis) {
    Display::SetInsets({1500, 0, 500, 100});  // asked for a window far wider than 1280
    const Display::SafeRect r = Display::SafeArea({1280, 720});
    // Left and right ask for 2000 but may take 640, half of 1280, so both are multiplied by 0.32:
    // 1500 becomes 480 and 500 becomes 160, which puts xMax at 1120.
    EXPECT_FLOAT_EQ(r.xMin, 480.f) << "scaled down together, 3 : 1";
    EXPECT_FLOAT_EQ(r.xMax, 1120.f);
    // yMin holds the bottom inset, since y counts upwards here. 100 is below the limit of 360, and
    // the horizontal scaling does not touch it.
    EXPECT_FLOAT_EQ(r.yMin, 100.f) << "a bar within its share keeps its size";
    EXPECT_FLOAT_EQ(r.yMax, 720.f);
    Display::SetInsets({});
}

}  // namespace
}  // namespace ab
