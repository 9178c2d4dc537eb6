/*
 * Records what the UI paints into a RecordingPainter and checks the content, order and clipping of
 * those calls. Each test builds widgets, steps a frame and then reads the painter's lists. The
 * lists keep growing from frame to frame, so a test that looks at a second frame clears the ones
 * it reads first. Canvases paint in layers, and within a canvas parents come before their
 * children.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/BuiltinSprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Text.h"

namespace ab {
namespace {

struct UiDrawTest : ::testing::Test, test::UiFixture {
    // The painter is a member, so it exists before this body runs and lasts through the steps a
    // test makes.
    UiDrawTest() { ui.SetPainter(&painter); }
    // Picks the text calls out of the log in drawing order and strips their five-character "text:"
    // prefix.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const std::string& c : painter.calls)
            if (c.rfind("text:", 0) == 0) out.push_back(c.substr(5));
        return out;
    }
    test::RecordingPainter painter;
};

TEST_F(UiDrawTest, ATextIsDrawnAsSetWithItsStyleScaledToTheWindow) {
    GameObject* o = Widget("coins", {1, 1}, {-100, -40}, {200, 80});
    Text* coins = o->AddComponent<Text>("0", 40.f);
    coins->alignment = TextAnchor::MiddleRight;
    coins->font = "Fonts/TH";
    coins->color = Color{1, 0.9f, 0.2f, 1};
    coins->text = "1250";
    canvas->referenceResolution = {960, 540};  // window is twice the reference: scale 2
    Step();
    // Fatal on purpose, as the next line indexes the list.
    ASSERT_EQ(painter.texts.size(), 1u);
    const auto& t = painter.texts[0];
    EXPECT_EQ(t.text, "1250");
    EXPECT_FLOAT_EQ(t.style.size, 80.f);
    EXPECT_EQ(t.style.font, "Fonts/TH");
    EXPECT_EQ(t.style.alignment, TextAnchor::MiddleRight);
    // In canvas units the widget spans the last 200 across and the top 80 down; at scale 2 that is
    // 400 x 160 in the window's top-right corner.
    EXPECT_EQ(t.rect, (UiRect{{1520, 0}, {1920, 160}}));
}

TEST_F(UiDrawTest, HiddenPanelsAndTransparentTextsAreNotDrawn) {
    GameObject* panel = Widget("menu", {0.5f, 0.5f}, {0, 0}, {600, 400});
    Widget("title", {0.5f, 1}, {0, -40}, {500, 60}, panel)->AddComponent<Text>("Menu");
    Text* streak =
        Widget("streak", {0.5f, 0.5f}, {0, 0}, {400, 60})->AddComponent<Text>("Double kill");
    // The object stays active, so zero alpha alone must keep the text from being drawn.
    streak->color.a = 0.f;
    Step();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Menu"}));
    panel->SetActive(false);
    // Without this, "Menu" from the first frame would still be in the log and the check below
    // would fail.
    painter.calls.clear();
    Step();
    EXPECT_TRUE(Texts().empty());
}

TEST_F(UiDrawTest, CanvasesDrawWorldFirstThenBySortingOrderAndChildrenAfterParents) {
    // The overlay is created first and the world canvas last, the reverse of the expected drawing
    // order, so creation order cannot produce the right answer by chance.
    GameObject* top = engine.CreateObject("Overlay");
    auto* overlay = top->AddComponent<Canvas>();
    overlay->sortingOrder = 5;
    overlay->referenceResolution = {1920, 1080};
    GameObject* over = engine.CreateObject("o", &top->transform());
    over->AddComponent<RectTransform>()->Stretch();
    over->AddComponent<Text>("overlay");

    GameObject* parent = Widget("hud", {0.5f, 0.5f}, {0, 0}, {100, 100});
    parent->AddComponent<Text>("parent");
    Widget("child", {0.5f, 0.5f}, {0, 0}, {50, 50}, parent)->AddComponent<Text>("child");

    GameObject* world = engine.CreateObject("World");
    auto* wc = world->AddComponent<Canvas>();
    wc->renderMode = Canvas::RenderMode::WorldSpace;
    // Puts both labels at the middle of the screen and passes their depth through, so depth is
    // what separates them. The near one is created first, yet the far one at depth 9 must be
    // painted before it.
    wc->worldToViewport = [](const Vec3& p) { return Vec3{0.5f, 0.5f, p.z}; };
    for (auto [name, depth] : {std::pair{"near", 3.f}, std::pair{"far", 9.f}}) {
        GameObject* w = engine.CreateObject(name, &world->transform());
        w->AddComponent<RectTransform>();
        w->AddComponent<Text>(name);
        w->transform().SetPosition({0, 0, depth});
    }
    Step();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"far", "near", "parent", "child", "overlay"}));
}

TEST_F(UiDrawTest, TheFocusRingIsDrawnWithItsCanvasSoACanvasAboveCoversIt) {
    GameObject* panel = Widget("menu", {0.5f, 0.5f}, {0, 0}, {600, 400});
    panel->AddComponent<FocusGroup>();
    GameObject* play = Widget("play", {0.5f, 0.5f}, {0, 0}, {200, 100}, panel);
    play->AddComponent<Image>(Color{1.f, 0.7f, 0.1f, 1.f});  // gold, as PLAY is
    // The tint is set to white so that the button keeps its gold. The test finds the ring by
    // counting pure white, so the button itself must not be painted in it.
    play->AddComponent<Button>()->normalTint = Color{1.f, 1.f, 1.f, 1.f};
    input.state().TapKey(Key::Tab);  // the ring shows
    Step();
    const auto ringColours = [&] {
        int white = 0;
        for (const Color& c : painter.colors)
            white += c == Color{1.f, 1.f, 1.f, 1.f} ? 1 : 0;
        return white;
    };
    EXPECT_EQ(ringColours(), 4) << "a white band on each side of the button";
    const UiRect button{{860, 490}, {1060, 590}};
    // Pairs colors and rects by index. This holds for the first frame only, because later on
    // colors is cleared and rects is not.
    for (size_t i = 0; i < painter.rects.size(); ++i) {
        if (painter.colors[i] == Color{1.f, 1.f, 1.f, 1.f}) {
            EXPECT_TRUE(painter.rects[i].Intersect(button).empty()) << "around it, not over it";
        }
    }

    // A loading screen over it: its curtain is drawn after the ring, so it covers it.
    GameObject* overlay = engine.CreateObject("Loading");
    overlay->AddComponent<Canvas>()->sortingOrder = 100;
    GameObject* curtain = engine.CreateObject("Curtain", &overlay->transform());
    curtain->AddComponent<RectTransform>()->Stretch();
    curtain->AddComponent<Image>(Color{0.1f, 0.1f, 0.2f, 1.f});
    painter.calls.clear();
    painter.colors.clear();
    Step();
    // Makes sure the ring is still painted in this frame; otherwise the curtain would come last
    // without covering anything.
    ASSERT_EQ(ringColours(), 4);
    EXPECT_EQ(painter.colors.back(), (Color{0.1f, 0.1f, 0.2f, 1.f})) << "the curtain comes last";
}

TEST_F(UiDrawTest, ClippingWidgetsClipTheirChildrenOnly) {
    GameObject* view = Widget("view", {0.5f, 0.5f}, {0, 0}, {400, 200});
    view->GetComponent<RectTransform>()->clipChildren = true;
    view->AddComponent<Image>();
    Widget("page", {0.5f, 0.5f}, {0, 0}, {800, 100}, view)->AddComponent<Image>();
    Step();
    // The view's own rect comes before the clip, so the view is not cut by it; the page lies
    // between clip and pop.
    EXPECT_EQ(painter.calls,
              (std::vector<std::string>{"begin", "rect", "clip", "rect", "pop", "end"}));
    // The clip rectangle is logged in rects as well, so index 1 is the clip and not the page,
    // which would span x 560 to 1360.
    EXPECT_EQ(painter.rects[1], (UiRect{{760, 440}, {1160, 640}})) << "the view's rectangle";
}

TEST_F(UiDrawTest, BuiltinIconsAllDrawSomething) {
    for (std::string_view name : BuiltinSprites::kNames) {
        // Fatal because the lookup below is dereferenced at once.
        ASSERT_TRUE(ui.sprites().Contains(name)) << name;
        // A fresh painter for each icon, so an icon that draws nothing cannot pass on the calls of
        // the one before.
        test::RecordingPainter p;
        (*ui.sprites().Find(name))(p, UiRect{{0, 0}, {64, 32}}, Color{});
        EXPECT_FALSE(p.calls.empty()) << name;
    }
    GameObject* o = Widget("unknown", {0.5f, 0.5f}, {0, 0}, {64, 64});
    o->AddComponent<Image>(Color{}, "Icons/NoSuchIcon");
    Step();
    EXPECT_EQ(std::count(painter.calls.begin(), painter.calls.end(), "rect"), 1)
        << "an unknown icon draws its plain colour";
}

}  // namespace
}  // namespace ab
