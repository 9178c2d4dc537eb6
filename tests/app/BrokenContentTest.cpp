// A broken content file ends every way of running the game with its error and a non-zero exit
// code, whatever the display: the headless fallback stands in for a missing window only.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "ChildProcess.h"
#include "RunApp.h"
#include "platform/storage/SqliteStore.h"
#include "profile/QuestJson.h"
#include "profile/QuestList.h"
#include "profile/QuestResource.h"
#include "support/FileText.h"
#include "support/TempDir.h"

namespace ab {
namespace {

// A copy of the game's content with one file changed by `edit`.
struct BrokenData {
    const char* file;  // relative to data/
    // Receives the whole text of the shipped file and returns the text to write in its place.
    std::function<std::string(std::string)> edit;
    const char* message;    // part of the error
    bool usedBySim = true;  // the headless tools never read the window's fonts
};

// Changes the first occurrence only. If the text is not there, the test is marked as failed and
// the content stays as it was, so a case whose search text has gone stale cannot pass unnoticed.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(BrokenContent, EndsTheGameAndItsToolsWithTheFileAndANonZeroExit) {
    // The faults range from syntax to meaning. 1e999 is too large for a double, so the parser
    // itself refuses it and gives a line and column. Renaming "miss" leaves the JSON valid but a
    // required text absent, and the last case points a base file outside its folder. Those two are
    // reported by a place in the document.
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
        // Each case gets its own copy of the content, so an earlier fault cannot be the one that
        // stops a later run.
        test::TempDir dir;
        const auto data = dir / "data";
        std::filesystem::copy(AB_DATA_DIR, data, std::filesystem::copy_options::recursive);
        // The edited text is complete before the next statement opens the same file, which empties
        // it at once.
        const std::string broken = c.edit(test::ReadFileText(data / c.file));
        std::ofstream(data / c.file, std::ios::trunc) << broken;
        const std::string profile = (dir / "profile.sqlite").string();
        using Env = std::vector<std::pair<std::string, std::string>>;
        // Empty values override whatever display the machine running the tests has, so the result
        // does not depend on it.
        const Env noDisplay{{"AB_DATA_DIR", data.string()},
                            {"DISPLAY", ""},
                            {"WAYLAND_DISPLAY", ""},
                            {"SDL_VIDEODRIVER", ""}};
        // SDL's offscreen driver provides video without a screen, so the game takes its windowed
        // path even on a build server.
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
        // The simulation does not read the fonts, so with that file broken it would succeed and
        // the exit code check would be wrong for it.
        if (c.usedBySim)
            runs.push_back({{"--profile", profile, "sim", "--arena", "Arena_1_1", "--seconds", "1"},
                            noDisplay,
                            false});
        for (const Run& r : runs) {
            const test::ChildRun run = test::RunChild(AB_APP_BINARY, r.args, r.env);
            EXPECT_NE(run.exitCode, 0) << run.err;
            EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
            // When a window was possible, or the simulation was asked for, a headless match must
            // not be offered in place of the error.
            if (!r.mayFallBack) {
                EXPECT_EQ(run.err.find("headless death match instead"), std::string::npos)
                    << run.err;
            }
        }
    }
}

// Every fault of the quest list ends the game and the tools that play it at start-up with exit
// code 1 (never a signal), naming the file and the place — also when the profile already holds
// a quest list of its own, so the file is never read afterwards.
TEST(BrokenContent, ABadQuestListEndsEveryModeAtStartWithTheFileAndThePlace) {
    struct Case {
        const char* what;
        std::function<std::string(std::string)> edit;
        const char* message;
    };
    // Builds an edit from two string literals. The returned function captures the pointers by
    // value, since the parameters are gone by the time it runs; the literals themselves last as
    // long as the program.
    const auto replace = [](const char* from, const char* to) {
        return [=](std::string t) { return Replace(std::move(t), from, to); };
    };
    // Places count from zero, so q_2 is entry 1 and q_3 is entry 2: changing the id of q_2 is
    // reported at /1/id and a bad group of q_3 at /2/group. A value the parser refuses, such as
    // 1e999, has no place yet and is reported by its line, here the fourth.
    const Case cases[] = {
        {"empty", [](std::string) { return std::string(); }, "quests.json: at line 1"},
        {"cut in half", [](std::string t) { return t.substr(0, t.size() / 2); },
         "quests.json: at line"},
        {"not a list", [](std::string) { return std::string("{}"); },
         "quests.json: at /: expected an array of quest objects"},
        {"no quests", [](std::string) { return std::string("[]"); },
         "quests.json: at /: quest \"q_1\" is missing"},
        {"a quest missing", replace("  {\"id\": \"q_3\", \"group\": 4},\n", ""),
         "quest \"q_3\" is missing"},
        {"a duplicate id", replace("\"id\": \"q_2\"", "\"id\": \"q_1\""),
         "quests.json: at /1/id: expected a quest id not listed before"},
        {"an unknown id", replace("\"id\": \"q_2\"", "\"id\": \"q_99\""), "quests.json: at /1/id"},
        {"no id", replace("\"id\": \"q_2\", ", ""), "quests.json: at /1"},
        {"group -1", replace("\"id\": \"q_3\", \"group\": 4", "\"id\": \"q_3\", \"group\": -1"),
         "quests.json: at /2/group"},
        {"group 1e999",
         replace("\"id\": \"q_3\", \"group\": 4", "\"id\": \"q_3\", \"group\": 1e999"),
         "quests.json: at line 4"},
        {"a fractional group",
         replace("\"id\": \"q_3\", \"group\": 4", "\"id\": \"q_3\", \"group\": 4.5"),
         "quests.json: at /2/group"},
        {"a negative progress", replace("\"group\": 4}", "\"group\": 4, \"progress\": -5}"),
         "/progress"},
        {"collected as text", replace("\"group\": 4}", "\"group\": 4, \"collected\": \"yes\"}"),
         "/collected"},
        {"an unknown key", replace("\"group\": 4}", "\"group\": 4, \"goal\": 3}"),
         "quests.json: at /2/goal: unknown key"},
        {"a key twice", replace("\"group\": 4}", "\"group\": 4, \"group\": 5}"), "quests.json"},
        {"too few groups",
         [](std::string t) {
             // Moves every quest into group 1, leaving one group to offer from. The replaced
             // stretch is 10 characters: 7 for the quoted word, then the colon, the space and the
             // digit. Each inner loop ends because the new text holds a 1, which is not among the
             // digits searched for.
             for (const char* g : {"0", "2", "3", "4", "5", "6"})
                 for (size_t at;
                      (at = t.find(std::string("\"group\": ") + g)) != std::string::npos;)
                     t.replace(at, 10, "\"group\": 1");
             return t;
         },
         "the groups let only 1 quests be on offer together"},
    };
    test::TempDir dir;
    const auto data = dir / "data";
    std::filesystem::copy(AB_DATA_DIR, data, std::filesystem::copy_options::recursive);
    // Kept in memory because the cases overwrite the file; each edit starts from this text, so
    // faults do not add up.
    const std::string shipped = test::ReadFileText(data / "quests.json");
    // A second profile already holds a quest list: the file is still checked.
    const auto held = dir / "held.sqlite";
    {
        // The inner block releases the store before a child process opens the same profile. It
        // also has to come before the loop over the cases, while the quest file can still be
        // loaded.
        std::string error;
        auto store = SqliteStore::Open(held, error);
        ASSERT_TRUE(store) << error;
        ASSERT_TRUE(store->SetString(
            "quest_list", QuestJson::Write(QuestList{QuestResource::Load(data / "quests.json")})));
    }
    using Env = std::vector<std::pair<std::string, std::string>>;
    // No display is available here, so the plain game could reach its headless fallback. The bad
    // list has to stop it before that.
    const Env env{{"AB_DATA_DIR", data.string()},
                  {"DISPLAY", ""},
                  {"WAYLAND_DISPLAY", ""},
                  {"SDL_VIDEODRIVER", ""},
                  {"XDG_DATA_HOME", (dir / "xdg").string()},
                  {"TMPDIR", dir.path().string()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One copy of the content serves every case, since this is the only file that changes and
        // it is rewritten in full each time.
        std::ofstream(data / "quests.json", std::ios::trunc) << c.edit(shipped);
        // Covers both ways in: the plain game with a profile the test has not filled, and
        // automatic play with the profile that already holds a quest list.
        const std::vector<std::vector<std::string>> runs{
            {"--profile", (dir / "fresh.sqlite").string()},
            {"--profile", held.string(), "autoplay", "--battles", "1"},
        };
        for (const auto& args : runs) {
            const test::ChildRun run = test::RunChild(AB_APP_BINARY, args, env);
            // Demands exactly 1, where the test above accepts any non-zero code, so a crash cannot
            // pass as a refusal. The last argument labels which of the two runs failed.
            EXPECT_EQ(run.exitCode, 1) << args.back() << ": " << run.err;
            EXPECT_NE(run.err.find(c.message), std::string::npos) << args.back() << ": " << run.err;
            EXPECT_EQ(run.err.find("headless death match instead"), std::string::npos) << run.err;
        }
    }
}

TEST(BrokenContent, AnEmptyProfileNameIsAnError) {
    // The rest of the command line is a complete stats request, which leaves the empty name as the
    // thing to refuse.
    const test::AppRun run =
        test::RunApp({"--profile", "", "stats", "--character", "Warrior", "--weapon", "Sword1"});
    EXPECT_EQ(run.exitCode, 1);
    // Compares the whole error stream, so an extra warning or a second message would fail the test
    // too.
    EXPECT_EQ(run.err, "arena-brawl: --profile: the file name is empty\n");
}

}  // namespace
}  // namespace ab
