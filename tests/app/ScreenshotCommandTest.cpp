/*
 * Checks the screenshot command and the windowed start of the built program from outside, through
 * exit codes, messages and files left on disk. One test walks a table of bad options, one makes
 * the final write fail, and one takes every display away to see the fallback to a headless match.
 * Each test has its own temporary folder, which holds the profile.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "support/TempDir.h"

namespace ab {
namespace {

// A run that opens a window: without a display of its own the command starts a private Xvfb.
// The GL driver keeps allocations it never frees, so leak checking is off for those children.
const std::vector<std::pair<std::string, std::string>> kWindowEnv{
    {"DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}, {"ASAN_OPTIONS", "detect_leaks=0"}};

// Takes args by value because it puts the profile option and the command name in front of them;
// the caller's table stays as it was. For {"--out", p} the child gets --profile, the profile's
// path, screenshot, --out, p.
test::ChildRun Screenshot(const test::TempDir& dir, std::vector<std::string> args,
                          const std::vector<std::pair<std::string, std::string>>& env = {}) {
    args.insert(args.begin(), {"--profile", (dir / "profile.sqlite").string(), "screenshot"});
    return test::RunChild(AB_APP_BINARY, args, env);
}

TEST(ScreenshotCommand, BadOptionsAreRefusedWithTheirReasonAndWriteNothing) {
    test::TempDir dir;
    const std::string out = (dir / "shot.png").string();
    // The reason is the option that the message must name, which shows that the run failed over
    // the intended fault. The last two rows blame --arena although --screen is given too.
    const struct {
        std::vector<std::string> args;
        const char* reason;  // in the error message
    } cases[] = {
        {{"--arena", "Arena_9_9", "--out", out}, "--arena"},
        {{"--arena", "Arena_1_1", "--seconds", "0", "--out", out}, "--seconds"},
        {{"--arena", "Arena_1_1", "--seconds", "-3", "--out", out}, "--seconds"},
        {{"--arena", "Arena_1_1", "--seconds", "100000", "--out", out}, "--seconds"},
        {{"--arena", "Arena_1_1", "--seconds", "soon", "--out", out}, "--seconds"},
        {{"--arena", "Arena_1_1", "--size", "12x34", "--out", out}, "--size"},
        {{"--arena", "Arena_1_1", "--size", "1280", "--out", out}, "--size"},
        {{"--arena", "Arena_1_1", "--size", "1280x", "--out", out}, "--size"},
        {{"--arena", "Arena_1_1", "--size", "wide", "--out", out}, "--size"},
        {{"--arena", "Arena_1_1", "--out", (dir / "shot.jpg").string()}, "--out"},
        {{"--arena", "Arena_1_1", "--out", (dir / "missing" / "shot.png").string()}, "--out"},
        {{"--arena", "Arena_1_1", "--out", dir.path().string() + "/"}, "--out"},
        {{"--arena", "Arena_1_1"}, "--out"},
        {{"--out", out}, "--arena"},
        {{"--screen", "scoreboard", "--out", out}, "--screen"},
        {{"--screen", "menu", "--arena", "Arena_1_1", "--out", out}, "--arena"},
        {{"--screen", "result", "--arena", "Arena_7_1", "--out", out}, "--arena"},
    };
    for (const auto& c : cases) {
        const test::ChildRun run = Screenshot(dir, c.args);
        std::string line;
        for (const std::string& a : c.args)
            line += a + " ";
        EXPECT_NE(run.exitCode, 0) << line;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << line << "\n" << run.err;
        // Most rows share this path and nothing removes it between them, so a file written by one
        // row would also fail the rows after it.
        EXPECT_FALSE(std::filesystem::exists(dir / "shot.png")) << line;
        EXPECT_FALSE(std::filesystem::exists(dir / "shot.jpg")) << line;
    }
}

TEST(ScreenshotCommand, AFailedWriteIsAnErrorAndLeavesNoFile) {
    test::TempDir dir;
    const std::string out = "/proc/arena-brawl-shot.png";  // a folder nothing can be written to
    // The name ends in .png and its folder exists, so the path gets past the kind of refusals
    // tested above and the failure comes at the write itself. The 0.2 seconds keep the match
    // before it short.
    const test::ChildRun run =
        Screenshot(dir, {"--arena", "Arena_1_1", "--seconds", "0.2", "--out", out}, kWindowEnv);
    EXPECT_NE(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.err.find("cannot write"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_EQ(run.out.find("saved"), std::string::npos) << run.out;
}

TEST(WindowedGame, WithoutADisplayItSaysSoAndPlaysAShortHeadlessMatch) {
    test::TempDir dir;
    // WAYLAND_DISPLAY is blanked here as well as DISPLAY, so that a desktop session running the
    // tests does not lend the child a window. The fallback counts as success: exit code 0, the
    // explanation on stderr and the match on stdout.
    const test::ChildRun run = test::RunChild(
        AB_APP_BINARY, {"--profile", (dir / "profile.sqlite").string(), "--seed", "3"},
        {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("headless"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("Arena_"), std::string::npos) << "the match's summary\n" << run.out;
}

}  // namespace
}  // namespace ab
