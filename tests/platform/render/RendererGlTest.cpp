#include <gtest/gtest.h>

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "RenderTestSupport.h"
#include "art/arena/ArenaProps.h"
#include "art/arena/ArenaThemes.h"
#include "art/arena/RenderShowcase.h"
#include "art/effects/EffectLooks.h"
#include "art/models/CharacterModels.h"
#include "art/models/WeaponModels.h"
#include "platform/render/Camera.h"
#include "platform/render/Gl.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SeenThrough.h"
#include "platform/render/Window.h"
#include "platform/scene/Engine.h"
#include "support/SharedGlWindow.h"

// SDL keeps its D-Bus connection (screen-saver inhibition) for the life of the process. Mesa's
// llvmpipe keeps some of its compiled shader code past the context (after the renderer has
// deleted every program it made).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:swrast_dri.so\n";
}

namespace ab {
namespace {

constexpr int kWidth = 640, kHeight = 360;

Window* SharedWindow(std::string* error) {
    return test::SharedGlWindow(kWidth, kHeight, error);
}

class RendererGl : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        window_ = SharedWindow(&error);
        if (!window_) GTEST_SKIP() << "no display for GL tests: " << error;
        renderer_ = Renderer::Create(engine_, *window_, &error);
        ASSERT_NE(renderer_, nullptr) << error;
        engine_.AddSystem(renderer_.get());
    }
    void TearDown() override {
        if (renderer_) engine_.RemoveSystem(renderer_.get());
        renderer_.reset();
    }
    // Runs frames (each draws) and returns the last one, read before the swap.
    PixelImage Frames(int n) {
        for (int i = 0; i < n - 1; ++i) {
            engine_.Step(1.0 / 60);
            window_->SwapBuffers();
        }
        engine_.Step(1.0 / 60);
        PixelImage img = renderer_->CaptureFrame();
        window_->SwapBuffers();
        return img;
    }
    // Pixels near `c` within the image column range [x0, x1) (fractions of the width).
    static int CountNear(const PixelImage& img, int r, int g, int b, float x0, float x1) {
        int n = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = static_cast<int>(x0 * img.width); x < static_cast<int>(x1 * img.width);
                 ++x) {
                const std::uint8_t* p = img.At(x, y);
                if (std::abs(p[0] - r) < 40 && std::abs(p[1] - g) < 40 && std::abs(p[2] - b) < 40)
                    ++n;
            }
        return n;
    }

    // A knight with a sword on a desert floor between a red ring (right) and a blue one (left).
    Camera* RingScene() {
        const ArenaTheme& theme = ArenaThemes::Get(ArenaThemeId::Desert);
        ArenaThemes::BuildSun(engine_, nullptr, theme);
        ArenaProps::BuildFloor(engine_, nullptr, theme, {0, 0, 0}, {30, 0.5f, 30});
        GameObject* hero = CharacterModels::Build(engine_, nullptr, "Knight");
        WeaponModels::Build(engine_, CharacterModels::FindJoint(hero->transform(), "RightHand"),
                            "Sword1");
        GameObject* red = engine_.CreateObject("RedRing");
        red->transform().SetPosition({2.5f, 0, 0});
        EffectLooks::BuildGroundRing(engine_, &red->transform(), Color{1, 0, 0, 1});
        GameObject* blue = engine_.CreateObject("BlueRing");
        blue->transform().SetPosition({-2.5f, 0, 0});
        EffectLooks::BuildGroundRing(engine_, &blue->transform(), Color{0, 0, 1, 1});
        GameObject* camObject = engine_.CreateObject("Main Camera");
        camObject->SetTag(std::string(Camera::kMainCameraTag));
        camObject->transform().SetPosition({0, 7, -6});
        camObject->transform().LookAt({0, 0.5f, 0});
        Camera* cam = camObject->AddComponent<Camera>();
        ArenaThemes::ApplySky(*cam, theme);
        return cam;
    }

    Engine engine_;
    Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

TEST_F(RendererGl, DrawsACharacterOnAFloorWithRingsWhereTheCameraProjectsThem) {
    Camera* cam = RingScene();
    const ArenaTheme& theme = ArenaThemes::Get(ArenaThemeId::Desert);
    const PixelImage img = Frames(5);
    ASSERT_EQ(img.width, kWidth);
    ASSERT_EQ(img.height, kHeight);
    EXPECT_GT(img.CountDiffering(cam->backgroundColor), img.width * img.height / 2)
        << "the floor fills most of the view";
    EXPECT_GT(img.DistinctColours(), 200) << "lit, shaded, patterned: not a flat fill";

    // The rings land where the camera's projection puts them: red right, blue left.
    const float redX = cam->WorldToViewportPoint({2.5f, 0, 0}).x;
    const float blueX = cam->WorldToViewportPoint({-2.5f, 0, 0}).x;
    ASSERT_GT(redX, 0.5f);
    ASSERT_LT(blueX, 0.5f);
    EXPECT_GT(CountNear(img, 255, 0, 0, 0.5f, 1.f), 100);
    EXPECT_EQ(CountNear(img, 255, 0, 0, 0.f, 0.45f), 0);
    EXPECT_GT(CountNear(img, 0, 0, 255, 0.f, 0.5f), 100);
    EXPECT_EQ(CountNear(img, 0, 0, 255, 0.55f, 1.f), 0);

    // The knight's steel shows around its projected chest, not the sand.
    const Vec3 chest = cam->WorldToScreenPoint({0, 1.2f, 0});
    const std::uint8_t* p =
        img.At(static_cast<int>(chest.x), img.height - 1 - static_cast<int>(chest.y));
    const Color sand = theme.floor->color;
    const int dr = std::abs(p[0] - static_cast<int>(sand.r * 255)),
              db = std::abs(p[2] - static_cast<int>(sand.b * 255));
    EXPECT_GT(dr + db, 40) << "pixel " << int(p[0]) << "," << int(p[1]) << "," << int(p[2]);
    EXPECT_GT(renderer_->stats().drawCalls, 0);
    EXPECT_EQ(renderer_->stats().drawCalls, renderer_->stats().batches);
}

TEST_F(RendererGl, AFullArenaStaysWithinTheDrawCallBudget) {
    RenderShowcase::BuildArena(engine_, ArenaThemes::ForZone(4), 16);
    Frames(3);
    const RenderStats& s = renderer_->stats();
    EXPECT_LE(s.drawCalls, 300);
    EXPECT_GT(s.instances, 600);
    EXPECT_EQ(s.pixelWidth, kWidth);
}

// Every pattern and shading kind of the arena showcase, with shadows and see-through parts, drawn
// with the shader variants and with the one shader: nearly the same pixels.
void ExpectVariantsMatchTheOneShader(Engine& engine, Renderer& renderer, Window& window,
                                     const ArenaTheme& theme) {
    RenderShowcase::BuildArena(engine, theme, 8);
    for (int i = 0; i < 2; ++i) {
        engine.Step(1.0 / 60);
        window.SwapBuffers();
    }
    // The same scene state drawn twice, without a step between.
    const auto draw = [&](bool variants) {
        std::string error;
        EXPECT_TRUE(renderer.UseShaderVariants(variants, &error)) << error;
        EXPECT_EQ(renderer.usesShaderVariants(), variants);
        renderer.Draw();
        PixelImage img = renderer.CaptureFrame();
        window.SwapBuffers();
        return img;
    };
    const PixelImage one = draw(false);
    const int oneCalls = renderer.stats().drawCalls;
    const PixelImage split = draw(true);
    EXPECT_GE(renderer.stats().drawCalls, oneCalls);
    ASSERT_EQ(one.rgba.size(), split.rgba.size());
    // Sun and ambient light per vertex are exact on flat faces and nearly so on rounded ones; a
    // clear difference is rare (edges where equal-depth surfaces meet in another order). A rim
    // lit per vertex again would shift whole floors by a few levels (a mean of 2-3).
    int clear = 0;
    double total = 0;
    for (std::size_t i = 0; i < one.rgba.size(); i += 4) {
        int worst = 0;
        for (std::size_t k = 0; k < 3; ++k)
            worst = std::max(worst, std::abs(one.rgba[i + k] - split.rgba[i + k]));
        total += worst;
        if (worst > 16) ++clear;
    }
    const int pixels = one.width * one.height;
    EXPECT_LT(clear, pixels / 2000);
    EXPECT_LT(total / pixels, 0.25);
    EXPECT_GT(one.DistinctColours(), 200);
}

TEST_F(RendererGl, ShaderVariantsWithFogDrawNearlyWhatTheOneShaderDraws) {
    const ArenaTheme& theme = ArenaThemes::ForZone(2);
    ASSERT_GT(theme.fogEnd, theme.fogStart) << theme.name << " has fog";
    ExpectVariantsMatchTheOneShader(engine_, *renderer_, *window_, theme);
}

TEST_F(RendererGl, ShaderVariantsWithoutFogDrawNearlyWhatTheOneShaderDraws) {
    const ArenaTheme& theme = ArenaThemes::ForZone(3);
    ASSERT_LE(theme.fogEnd, theme.fogStart) << theme.name << " has no fog";
    ExpectVariantsMatchTheOneShader(engine_, *renderer_, *window_, theme);
}

// A fighter of two parts under a SeenThrough, half behind a blue wall, and a second one in the
// open with a part of its own behind it. Unlit colours, so every pixel is exact.
TEST_F(RendererGl, ASilhouetteShowsOnlyWhereSomethingElseHidesTheParts) {
    const auto unlit = [](const Color& c) {
        auto m = Material::Create("flat", c);
        m->unlit = true;
        return m;
    };
    const auto box = [&](Transform* parent, Vec3 at, Vec3 size, const Color& c) {
        GameObject* o = engine_.CreateObject("part", parent);
        o->transform().SetLocalPosition(at);
        o->transform().SetLocalScale(size);
        o->AddComponent<MeshRenderer>(MeshPrimitives::Box(), unlit(c));
    };
    const Color green{0, 1, 0, 1}, blue{0, 0, 1, 1}, red{1, 0, 0, 0.5f};
    GameObject* hidden = engine_.CreateObject("Hidden");
    hidden->AddComponent<SeenThrough>()->color = red;
    box(&hidden->transform(), {-2, 0.5f, 0}, Vec3{1}, green);
    box(&hidden->transform(), {-2, 0.5f, 0.8f}, Vec3{1.2f}, green);  // also behind the wall
    GameObject* open = engine_.CreateObject("Open");
    open->AddComponent<SeenThrough>()->color = red;
    box(&open->transform(), {2, 0.5f, 0}, Vec3{1}, green);
    box(&open->transform(), {2, 0.5f, 0.8f}, Vec3{1.2f}, green);  // behind its own front part
    box(nullptr, {-2, 1.5f, -2.5f}, Vec3{3, 3, 0.4f}, blue);      // the wall
    Camera* cam = test::AddFollowCamera(engine_, {0, 6, -9});
    cam->backgroundColor = Color{0, 0, 0, 1};

    for (bool variants : {false, true}) {
        std::string error;
        ASSERT_TRUE(renderer_->UseShaderVariants(variants, &error)) << error;
        const PixelImage img = Frames(2);
        const auto at = [&](Vec3 world) {
            const Vec3 p = cam->WorldToScreenPoint(world);
            return img.At(static_cast<int>(p.x), img.height - 1 - static_cast<int>(p.y));
        };
        const auto expect = [&](Vec3 world, int r, int g, int b, const char* what) {
            const std::uint8_t* p = at(world);
            EXPECT_NEAR(p[0], r, 3) << what << (variants ? " (variants)" : "");
            EXPECT_NEAR(p[1], g, 3) << what << (variants ? " (variants)" : "");
            EXPECT_NEAR(p[2], b, 3) << what << (variants ? " (variants)" : "");
        };
        // Behind the wall two parts overlap: one blend of the silhouette over the wall.
        expect({-2, 0.5f, 0}, 128, 0, 128, "the hidden parts show once through the wall");
        expect({-3.2f, 2.8f, -2.5f}, 0, 0, 255, "the wall away from the fighter");
        expect({2, 0.5f, 0}, 0, 255, 0, "a fighter in the open, over its own hidden part");
    }
}

// Below scale 1 the scene is drawn into a smaller target and scaled up over the whole window,
// where it lands as it does at full size; what draws after it (the interface) draws into the
// window at its own resolution, pixel for pixel.
TEST_F(RendererGl, AtHalfScaleTheSceneIsScaledUpAndWhatFollowsDrawsAtFullSize) {
    RingScene();
    const PixelImage full = Frames(5);
    EXPECT_EQ(renderer_->stats().sceneWidth, kWidth);
    EXPECT_EQ(renderer_->stats().renderScale, 1.f);

    renderer_->SetRenderScale(RenderScale::Fixed(0.5f));
    engine_.Step(1.0 / 60);
    const RenderStats& st = renderer_->stats();
    EXPECT_EQ(st.sceneWidth, kWidth / 2);
    EXPECT_EQ(st.sceneHeight, kHeight / 2);
    EXPECT_EQ(st.pixelWidth, kWidth);
    EXPECT_EQ(st.renderScale, 0.5f);
    // An interface line one pixel wide, drawn after the scene as the UI is.
    glEnable(GL_SCISSOR_TEST);
    glScissor(301, 0, 1, kHeight);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    const PixelImage half = renderer_->CaptureFrame();
    window_->SwapBuffers();
    ASSERT_EQ(half.width, kWidth);
    ASSERT_EQ(half.height, kHeight);

    int white = 0, whiteBeside = 0;
    for (int y = 0; y < kHeight; ++y) {
        white +=
            half.At(301, y)[0] == 255 && half.At(301, y)[1] == 255 && half.At(301, y)[2] == 255;
        for (int x : {300, 302})
            whiteBeside +=
                half.At(x, y)[0] == 255 && half.At(x, y)[1] == 255 && half.At(x, y)[2] == 255;
    }
    EXPECT_EQ(white, kHeight) << "the line is whole";
    EXPECT_LT(whiteBeside, kHeight / 10) << "and one pixel wide: not drawn small and scaled up";
    // The scene fills the window, the rings where they are at full size.
    EXPECT_GT(CountNear(half, 255, 0, 0, 0.5f, 1.f), 100);
    EXPECT_EQ(CountNear(half, 255, 0, 0, 0.f, 0.45f), 0);
    EXPECT_GT(CountNear(half, 0, 0, 255, 0.f, 0.47f), 100);
    long difference = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (x < 300 || x > 302) difference += std::abs(full.At(x, y)[1] - half.At(x, y)[1]);
    const double mean = static_cast<double>(difference) / (kWidth * kHeight);
    EXPECT_GT(mean, 0.05) << "drawn at a quarter of the pixels, it is not the same picture";
    EXPECT_LT(mean, 12.0) << "but nearly";

    renderer_->SetRenderScale(RenderScale::Fixed(1.f));  // back to the window's own buffer
    const PixelImage again = Frames(2);
    EXPECT_EQ(renderer_->stats().sceneWidth, kWidth);
    // As at first, but for what moved since (the rings pulse): a few hundred bytes.
    int differ = 0;
    for (size_t i = 0; i < full.rgba.size(); ++i)
        differ += full.rgba[i] != again.rgba[i];
    EXPECT_LT(differ, static_cast<int>(full.rgba.size() / 200));
}

// Under a software rasteriser a variant is built the first time a batch needs it, a couple per
// frame, so the first frame does not wait for all of them; the one shader draws meanwhile.
TEST_F(RendererGl, ShaderVariantsAreBuiltAsTheFramesNeedThem) {
    if (!renderer_->usesShaderVariants()) GTEST_SKIP() << "a GPU draws with the one shader";
    EXPECT_EQ(renderer_->builtShaderVariants(), 0);
    RingScene();
    Frames(1);
    EXPECT_EQ(renderer_->builtShaderVariants(), 2);
    Frames(30);
    const int needed = renderer_->builtShaderVariants();
    EXPECT_GT(needed, 2);
    EXPECT_LT(needed, 2 * kShaderVariants / 2) << "only the variants the scene draws with";
    Frames(5);
    EXPECT_EQ(renderer_->builtShaderVariants(), needed);
}

TEST_F(RendererGl, WithoutACameraTheFrameIsClearedAndNothingIsDrawn) {
    ArenaProps::BuildFloor(engine_, nullptr, ArenaThemes::ForZone(0), {0, 0, 0}, {10, 0.5f, 10});
    const PixelImage img = Frames(2);
    EXPECT_EQ(img.CountDiffering(Renderer::kNoCameraColor, 2), 0);
    EXPECT_EQ(renderer_->stats().drawCalls, 0);
}

TEST_F(RendererGl, ScreenshotsRoundTripThroughPng) {
    RenderShowcase::BuildArena(engine_, ArenaThemes::ForZone(1), 4);
    const PixelImage shot = Frames(3);
    const auto dir = std::filesystem::temp_directory_path() / "ab_render_test";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "shot.png").string();
    std::string error;
    ASSERT_TRUE(Screenshot::SavePng(shot, path, &error)) << error;
    png_image read{};
    read.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&read, path.c_str()));
    read.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(read));
    ASSERT_TRUE(png_image_finish_read(&read, nullptr, pixels.data(), 0, nullptr));
    EXPECT_EQ(static_cast<int>(read.width), shot.width);
    EXPECT_EQ(static_cast<int>(read.height), shot.height);
    EXPECT_EQ(pixels, shot.rgba);

    // A path that cannot be written fails with a reason and leaves nothing behind.
    const std::string bad = (dir / "missing" / "shot.png").string();
    EXPECT_FALSE(Screenshot::SavePng(shot, bad, &error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(bad + ".part"));
    EXPECT_FALSE(Screenshot::SavePng(PixelImage{}, path + "2", &error));
    std::filesystem::remove_all(dir);
}

TEST_F(RendererGl, WindowReportsItsDrawableSizeAndFullscreenState) {
    int w = 0, h = 0;
    window_->DrawableSize(&w, &h);
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    EXPECT_NE(window_->nativeHandle(), nullptr);
    EXPECT_NE(window_->glContext(), nullptr);
    const bool switched = window_->ToggleFullscreen();
    EXPECT_EQ(window_->fullscreen(), switched);
    if (switched) {
        EXPECT_TRUE(window_->ToggleFullscreen());
    }
    EXPECT_FALSE(window_->fullscreen());
}

TEST_F(RendererGl, TheRendererPicksTheMultisampling) {
    // The shared window is opened with the default settings: the renderer decides.
    if (Window::IsSoftwareRenderer(window_->glRenderer()))
        EXPECT_EQ(window_->multisamples(), 0) << window_->glRenderer();
    else
        EXPECT_TRUE(window_->multisamples() == WindowSettings::kGpuMultisamples ||
                    window_->multisamples() == 0)
            << "multisampled on a GPU unless the driver refuses";
}

TEST(Window, SoftwareRasterisersAreRecognisedByTheirRendererString) {
    struct Case {
        const char* renderer;
        bool software;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI swrast", true},
        {"Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Window::IsSoftwareRenderer(c.renderer), c.software) << c.renderer;
}

TEST(Window, WithoutADisplayTheErrorSaysWhatToDo) {
    // In a fresh process: SDL's video, once started by another test, would not look again.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            test::ScopedEnv driver("SDL_VIDEODRIVER", "x11");
            test::ScopedEnv display("DISPLAY", nullptr);
            std::string error;
            const bool opened = Window::Open(WindowSettings{}, &error) != nullptr;
            std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(opened ? 1 : 0);
        },
        testing::ExitedWithCode(0), "no display is available.*SDL_VIDEODRIVER=offscreen");
}

}  // namespace
}  // namespace ab
