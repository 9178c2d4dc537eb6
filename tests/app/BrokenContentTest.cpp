// A broken content file ends every way of running the game with its error and a non-zero exit
// code, whatever the display: the headless fallback stands in for a missing window only.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "ChildProcess.h"
#include "RunApp.h"
#include "support/FileText.h"
#include "support/TempDir.h"

namespace ab {
namespace {

// A copy of the game's content with one file changed by `edit`.
struct BrokenData {
    const char* file;  // relative to data/
    std::function<std::string(std::string)> edit;
    const char* message;    // part of the error
    bool usedBySim = true;  // the headless tools never read the window's fonts
};

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(BrokenContent, EndsTheGameAndItsToolsWithTheFileAndANonZeroExit) {
    const BrokenData cases[] = {
        {"league.json",
         [](std::string t) { return Replace(t, "\"players\": 8", "\"players\": 1e999"); },
         "league.json: at line 6, column 27: expected valid JSON"},
        {"fonts.json", [](std::string t) { return t.substr(0, t.size() / 2); },
         "fonts.json: at line", false},
        {"localization.json", [](std::string) { return std::string("{}"); },
         "localization.json: at /: expected at least one text key, found an empty object"},
        {"localization.json",
         [](std::string t) { return Replace(t, "\"miss\": {", "\"miss_out\": {"); },
         "localization.json: at /: expected a text for the key \"miss\""},
        {"animation/weapons/Sword1.json",
         [](std::string t) { return Replace(t, "combatant_base.json", "../../../../etc/passwd"); },
         "Sword1.json: at /base: expected a base file inside"},
    };
    for (const BrokenData& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.message);
        test::TempDir dir;
        const auto data = dir / "data";
        std::filesystem::copy(AB_DATA_DIR, data, std::filesystem::copy_options::recursive);
        const std::string broken = c.edit(test::ReadFileText(data / c.file));
        std::ofstream(data / c.file, std::ios::trunc) << broken;
        const std::string profile = (dir / "profile.sqlite").string();
        using Env = std::vector<std::pair<std::string, std::string>>;
        const Env noDisplay{{"AB_DATA_DIR", data.string()},
                            {"DISPLAY", ""},
                            {"WAYLAND_DISPLAY", ""},
                            {"SDL_VIDEODRIVER", ""}};
        const Env offscreen{{"AB_DATA_DIR", data.string()}, {"SDL_VIDEODRIVER", "offscreen"}};
        struct Run {
            std::vector<std::string> args;
            Env env;
            bool mayFallBack;  // without a display the game may start its headless match
        };
        std::vector<Run> runs{
            {{"--profile", profile}, noDisplay, true},
            {{"--profile", profile}, offscreen, false},  // a display: a window would open
        };
        if (c.usedBySim)
            runs.push_back({{"--profile", profile, "sim", "--arena", "Arena_1_1", "--seconds", "1"},
                            noDisplay,
                            false});
        for (const Run& r : runs) {
            const test::ChildRun run = test::RunChild(AB_APP_BINARY, r.args, r.env);
            EXPECT_NE(run.exitCode, 0) << run.err;
            EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
            if (!r.mayFallBack) {
                EXPECT_EQ(run.err.find("headless death match instead"), std::string::npos)
                    << run.err;
            }
        }
    }
}

TEST(BrokenContent, AnEmptyProfileNameIsAnError) {
    const test::AppRun run =
        test::RunApp({"--profile", "", "stats", "--character", "Warrior", "--weapon", "Sword1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "arena-brawl: --profile: the file name is empty\n");
}

}  // namespace
}  // namespace ab
