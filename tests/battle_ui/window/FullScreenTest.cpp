// F11 in the windowed game: the window covers the whole display and the game draws and lays out
// at that size, then goes back to its own size. On a bare X server (no window manager to grant
// a full-screen state) the game once drew a display-sized frame into the old small window.
//
// The window is opened in a child run of this program (FullScreenDrawing, disabled in ordinary
// runs) on a private Xvfb, so the GL driver's own never-freed memory stays out of this
// process's leak check.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "ChildProcess.h"
#include "app/BattleContent.h"
#include "app/GameView.h"
#include "app/GameWorld.h"
#include "app/XvfbDisplay.h"
#include "battle_ui/BattleFlowLook.h"
#include "platform/input/Key.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/storage/MemoryStore.h"
#include "platform/ui/UiSystem.h"
#include "profile/Preferences.h"

namespace ab {
namespace {

constexpr int kDisplayWidth = 1920, kDisplayHeight = 1080;
constexpr int kWindowWidth = 1280, kWindowHeight = 720;

// Pixels of the frame's columns [x0, x1) that are not the clear black around a smaller frame.
int Drawn(const PixelImage& img, int x0, int x1) {
    int n = 0;
    for (int y = 0; y < img.height; y += 4)
        for (int x = x0; x < x1; x += 4) {
            const std::uint8_t* p = img.At(x, y);
            n += p[0] + p[1] + p[2] > 30;
        }
    return n;
}

TEST(FullScreenDrawing, DISABLED_F11CoversTheDisplayAndGoesBack) {
    std::string why;
    const std::unique_ptr<XvfbDisplay> display =
        XvfbDisplay::Start(kDisplayWidth, kDisplayHeight, &why);
    if (!display) GTEST_SKIP() << why;
    Preferences::Bind(std::make_shared<MemoryStore>());
    Preferences::Instance().SetFirstLaunch(false);
    GameWorld game(BattleContent::Load());
    WindowSettings settings;
    settings.width = kWindowWidth;
    settings.height = kWindowHeight;
    settings.vsync = false;
    std::unique_ptr<GameView> view = GameView::Open(game.engine(), settings, &why);
    ASSERT_TRUE(view) << why;
    ASSERT_TRUE(game.Start("Arena_1_1"));
    const UiSystem& ui = *game.engine().Service<UiSystem>();
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            game.Step();
            view->Present();
        }
    };
    const auto shot = [&] {
        game.Step();
        PixelImage img = view->Capture();
        view->Present();
        return img;
    };
    frames(5);
    const auto expectSize = [&](int w, int h, const char* when) {
        int dw = 0, dh = 0;
        view->window().DrawableSize(&dw, &dh);
        EXPECT_EQ(dw, w) << when;
        EXPECT_EQ(dh, h) << when;
        EXPECT_EQ(ui.screenSize().x, static_cast<float>(w)) << when << ": the UI's screen";
        EXPECT_EQ(view->renderer().stats().pixelWidth, w) << when << ": the scene";
    };
    expectSize(kWindowWidth, kWindowHeight, "windowed");

    game.input().TapKey(Key::F11);
    frames(10);
    EXPECT_TRUE(view->window().fullscreen());
    expectSize(kDisplayWidth, kDisplayHeight, "full screen");
    const PixelImage full = shot();
    ASSERT_EQ(full.width, kDisplayWidth);
    ASSERT_EQ(full.height, kDisplayHeight);
    // What lies beyond the old window's width is drawn too: the arena and the HUD's right side.
    EXPECT_GT(Drawn(full, kWindowWidth, kDisplayWidth),
              (kDisplayWidth - kWindowWidth) * kDisplayHeight / 16 * 9 / 10)
        << "the frame beyond the old window is black";

    game.input().TapKey(Key::F11);
    frames(10);
    EXPECT_FALSE(view->window().fullscreen());
    expectSize(kWindowWidth, kWindowHeight, "back in the window");
    const PixelImage small = shot();
    EXPECT_EQ(small.width, kWindowWidth);
    EXPECT_GT(Drawn(small, 0, kWindowWidth), kWindowWidth * kWindowHeight / 16 * 9 / 10);
}

TEST(FullScreen, F11CoversTheDisplayAndGoesBack) {
    const test::ChildRun run = test::RunChild(
        "/proc/self/exe", {"--gtest_also_run_disabled_tests", "--gtest_filter=FullScreenDrawing.*"},
        {{"ASAN_OPTIONS", "detect_leaks=0"},  // the GL driver never frees some of its memory
         {"DISPLAY", ""},
         {"SDL_VIDEODRIVER", ""}});
    if (run.out.find("[  SKIPPED ]") != std::string::npos) GTEST_SKIP() << run.out;
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
}

}  // namespace
}  // namespace ab
