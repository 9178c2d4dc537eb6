/*
 * Runs the game binary once per flow screen, asks it for a screenshot and checks the result twice:
 * the child's output must name the screen, and the picture must hold enough of a colour that
 * screen is known by. Each row of the table at the end supplies the screen, its colour and the box
 * to search, and one test body serves them all.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "PngPicture.h"
#include "battle_ui/BattleFlowLook.h"
#include "battle_ui/BattleUiLook.h"
#include "support/TempDir.h"

namespace ab {
namespace {

using Picture = test::PngPicture;

// Pixels in the box (fractions of the picture) within `tolerance` of `c` in every channel.
int CountNear(const Picture& p, float x0, float y0, float x1, float y1, const Color& c,
              int tolerance = 20) {
    // Channels go from 0..1 to 0..255, with the added half rounding to nearest: 0.5 gives 128.
    const int rgb[3] = {static_cast<int>(c.r * 255.f + 0.5f), static_cast<int>(c.g * 255.f + 0.5f),
                        static_cast<int>(c.b * 255.f + 0.5f)};
    int n = 0;
    // Edges are half-open and not clamped, and At does no bounds check, so fractions must stay
    // within 0..1.
    for (int y = static_cast<int>(y0 * p.height); y < static_cast<int>(y1 * p.height); ++y)
        for (int x = static_cast<int>(x0 * p.width); x < static_cast<int>(x1 * p.width); ++x) {
            const unsigned char* px = p.At(x, y);
            if (std::abs(px[0] - rgb[0]) <= tolerance && std::abs(px[1] - rgb[1]) <= tolerance &&
                std::abs(px[2] - rgb[2]) <= tolerance)
                ++n;
        }
    return n;
}

// One screen of the battle flow and where its own colour must show in the shot.
struct ScreenCase {
    // Passed to the game, sought in its output and used as the test's name.
    const char* screen;
    Color signature;
    float x0, y0, x1, y1;  // fractions of the picture, y down
    const char* what;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.screen;
}

class FlowScreensTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(FlowScreensTest, TheScriptedBattleReachesTheScreenAndTheShotShowsIt) {
    const ScreenCase& c = GetParam();
    test::TempDir dir;
    const std::string out = (dir / "shot.png").string();
    // Leak detection is off because a leak report would turn the child's exit code non-zero.
    const test::ChildRun run = test::RunChild(
        AB_APP_BINARY,
        {"--profile", (dir / "profile.sqlite").string(), "--seed", "5", "--language", "JA",
         "screenshot", "--screen", c.screen, "--size", "640x360", "--out", out},
        {{"DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}, {"ASAN_OPTIONS", "detect_leaks=0"}});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Colour alone can't tell screens apart: revive and levelup both look for kGold.
    EXPECT_NE(run.out.find(std::string("the ") + c.screen + " screen"), std::string::npos)
        << run.out;
    // An unreadable file comes back as 0 x 0, so the size checks stop the test before counting.
    const Picture shot = Picture::Read(out);
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 360);
    // A low floor: the revive box is 256 x 144, or 36864 pixels, and 120 is about 0.3% of it.
    EXPECT_GT(CountNear(shot, c.x0, c.y0, c.x1, c.y1, c.signature), 120) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FlowScreensTest,
    ::testing::Values(
        ScreenCase{"revive", BattleFlowLook::kGold, 0.5f, 0.2f, 0.9f, 0.6f, "the countdown ring"},
        ScreenCase{"result", BattleFlowLook::kVideo, 0.3f, 0.6f, 0.7f, 0.8f,
                   "the double-reward button"},
        ScreenCase{"rankup", BattleFlowLook::kPrimary, 0.3f, 0.7f, 0.7f, 0.95f, "the OK button"},
        ScreenCase{"island", BattleUiLook::kFlagOn, 0.3f, 0.6f, 0.7f, 0.95f, "a lit stage flag"},
        ScreenCase{"bonus", BattleFlowLook::kVideo, 0.5f, 0.5f, 0.8f, 0.8f,
                   "the watch-video button"},
        ScreenCase{"pause", BattleFlowLook::kPrimary, 0.3f, 0.3f, 0.7f, 0.6f, "the resume button"},
        ScreenCase{"levelup", BattleFlowLook::kGold, 0.2f, 0.2f, 0.8f, 0.8f,
                   "the cards' gold rims and titles"}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) {
        return std::string(info.param.screen);
    });

}  // namespace
}  // namespace ab
