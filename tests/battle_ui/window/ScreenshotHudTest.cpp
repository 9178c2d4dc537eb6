#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "PngPicture.h"
#include "app/XvfbDisplay.h"
#include "battle_ui/BattleUiLook.h"
#include "support/TempDir.h"

namespace ab {
namespace {

using Picture = test::PngPicture;

// Pixels within `radius` of the box [x0, x1] x [y0, y1] whose colour is within `tolerance` of
// `rgb` in every channel.
int CountNear(const Picture& p, int x0, int y0, int x1, int y1, const int rgb[3], int tolerance) {
    int n = 0;
    // The box is clamped to the picture, so a caller may pass one that sticks out: with the user
    // at y = 100, a top edge of 100 - 140 = -40 becomes 0. A box wholly outside counts 0.
    for (int y = std::max(0, y0); y <= std::min(p.height - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(p.width - 1, x1); ++x) {
            const unsigned char* px = p.At(x, y);
            if (std::abs(px[0] - rgb[0]) <= tolerance && std::abs(px[1] - rgb[1]) <= tolerance &&
                std::abs(px[2] - rgb[2]) <= tolerance)
                ++n;
        }
    return n;
}

TEST(ScreenshotHudTest, AnArenaShotUnderXvfbShowsTheSceneTheUsersRingAndHealthBar) {
    std::string why;
    // The display is held until the test ends, so it is still there while the child draws. At
    // 1280x720 it has room for the 960x540 shot.
    const std::unique_ptr<XvfbDisplay> display = XvfbDisplay::Start(1280, 720, &why);
    ASSERT_NE(display, nullptr) << why;
    test::TempDir dir;
    const std::string out = (dir / "shot.png").string();
    const test::ChildRun run = test::RunChild(
        AB_APP_BINARY,
        {"--profile", (dir / "profile.sqlite").string(), "--seed", "11", "screenshot", "--arena",
         "Arena_2_1", "--seconds", "2", "--size", "960x540", "--out", out},
        {{"ASAN_OPTIONS", "detect_leaks=0"}});  // the GL driver never frees some of its memory
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("private Xvfb"), std::string::npos) << "it drew on the test's display";

    const Picture shot = Picture::Read(out);
    ASSERT_EQ(shot.width, 960);
    ASSERT_EQ(shot.height, 540);
    std::map<unsigned, int> colours;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const unsigned char* px = shot.At(x, y);
            // Packs red, green and blue into one key and leaves alpha out: (255, 128, 0) becomes
            // 0xff8000.
            ++colours[(unsigned{px[0]} << 16) | (unsigned{px[1]} << 8) | px[2]];
        }
    int commonest = 0;
    for (const auto& [c, n] : colours)
        commonest = std::max(commonest, n);
    EXPECT_GT(colours.size(), 2000u) << "a blank or flat frame";
    // Half the frame is 960 * 540 / 2 = 259200 pixels.
    EXPECT_LT(commonest, shot.width * shot.height / 2) << "one colour fills the frame";

    std::smatch m;
    const std::regex where(R"(the user at \((\d+), (\d+)\) with ring #([0-9a-f]{6}))");
    ASSERT_TRUE(std::regex_search(run.out, m, where)) << run.out;
    const int ux = std::stoi(m[1]), uy = std::stoi(m[2]);
    // The pattern admits exactly six hex digits, so the shifts below give channels from 0 to 255:
    // ff8000 splits into 255, 128 and 0.
    const unsigned ring = static_cast<unsigned>(std::stoul(m[3], nullptr, 16));
    const int ringRgb[3] = {static_cast<int>(ring >> 16), static_cast<int>((ring >> 8) & 255),
                            static_cast<int>(ring & 255)};
    // The box is 91 x 61 pixels centred on the user; more than 40 of its 5551 pixels must come
    // near the ring's colour.
    EXPECT_GT(CountNear(shot, ux - 45, uy - 30, ux + 45, uy + 30, ringRgb, 40), 40)
        << "the user's coloured ring around its feet";

    const Color bar = BattleUiLook::kUserBar;
    const int barRgb[3] = {static_cast<int>(bar.r * 255), static_cast<int>(bar.g * 255),
                           static_cast<int>(bar.b * 255)};
    // Rows count downwards from the top, so subtracting from uy looks above the user.
    EXPECT_GT(CountNear(shot, ux - 70, uy - 140, ux + 70, uy - 10, barRgb, 24), 150)
        << "the user's green health bar above its head";
    EXPECT_LT(CountNear(shot, 0, 0, shot.width - 1, shot.height - 1, barRgb, 24), 4000)
        << "the green is the bar, not the floor";
}

// A shot at render scale 0.5 draws the scene at a quarter of the pixels and scales it up, but the
// interface at the window's own resolution: the HUD's panels come out as at full scale, pixel for
// pixel, where the scene does not. A shot without the option is at full scale.
TEST(ScreenshotHudTest, AtHalfRenderScaleTheHudIsDrawnAsSharplyAsAtFullScale) {
    std::string why;
    const std::unique_ptr<XvfbDisplay> display = XvfbDisplay::Start(1280, 720, &why);
    ASSERT_NE(display, nullptr) << why;
    test::TempDir dir;
    auto shoot = [&](std::vector<std::string> scale, const char* name) {
        const std::string out = (dir / name).string();
        std::vector<std::string> args{"--profile", (dir / "profile.sqlite").string(), "--seed",
                                      "11"};
        args.insert(args.end(), scale.begin(), scale.end());
        for (const char* a :
             {"screenshot", "--arena", "Arena_2_1", "--seconds", "2", "--size", "640x360", "--out"})
            args.push_back(a);
        args.push_back(out);
        const test::ChildRun run =
            test::RunChild(AB_APP_BINARY, args, {{"ASAN_OPTIONS", "detect_leaks=0"}});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return Picture::Read(out);
    };
    const Picture full = shoot({}, "full.png");
    const Picture half = shoot({"--render-scale", "0.5"}, "half.png");
    ASSERT_EQ(full.width, 640);
    ASSERT_EQ(half.width, 640);
    // Of a box, the share of pixels that are the same in both shots.
    auto same = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += std::equal(full.At(x, y), full.At(x, y) + 3, half.At(x, y));
        return static_cast<double>(n) / ((x1 - x0) * (y1 - y0));
    };
    EXPECT_GT(same(56, 15, 165, 37), 0.97) << "the level panel, top left";
    EXPECT_GT(same(575, 15, 622, 32), 0.97) << "the coins, top right";
    EXPECT_LT(same(0, 180, 640, 360), 0.5) << "the scene's lower half";
}

}  // namespace
}  // namespace ab
