/*
 * Checks how the game's command line answers good and bad options, judged by exit code, printed
 * text and files left behind. Each test hands an argument list to test::RunApp and looks at the
 * result. Refusals are matched by a piece of the error text, often just the option's name, so the
 * rest of the wording can change freely. Where a profile matters, it lives in a temporary
 * directory of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RunApp.h"
#include "support/TempDir.h"

namespace ab {
namespace {

TEST(CommandLine, VersionAndHelp) {
    auto v = test::RunApp({"--version"});
    EXPECT_EQ(v.exitCode, 0);
    EXPECT_NE(v.out.find("arena-brawl "), std::string::npos);
    auto h = test::RunApp({"--help"});
    EXPECT_EQ(h.exitCode, 0);
    EXPECT_NE(h.out.find("--seed"), std::string::npos);
    EXPECT_NE(h.out.find("--profile"), std::string::npos);
}

// Most cases carry a complete `stats` command after the bad option, so that the option is the
// thing left to refuse.
TEST(CommandLine, BadOptionsFailWithAMessage) {
    auto r = test::RunApp({"--log-level", "loud"});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("--log-level"), std::string::npos) << r.err;
    auto s = test::RunApp({"--seed", "not-a-number"});
    EXPECT_NE(s.exitCode, 0);
    auto l = test::RunApp(
        {"--language", "Klingon", "stats", "--character", "Warrior", "--weapon", "Sword1"});
    EXPECT_NE(l.exitCode, 0);
    EXPECT_NE(l.err.find("--language"), std::string::npos) << l.err;
    auto m =
        test::RunApp({"--msaa", "32", "stats", "--character", "Warrior", "--weapon", "Sword1"});
    EXPECT_NE(m.exitCode, 0);
    EXPECT_NE(m.err.find("--msaa must be 0 to 16"), std::string::npos) << m.err;
    // Two numbers and a word: a value that parses but is refused, and one that is no number, must
    // both name the option.
    for (const char* scale : {"0.4", "1.5", "half"}) {
        auto r = test::RunApp(
            {"--render-scale", scale, "stats", "--character", "Warrior", "--weapon", "Sword1"});
        EXPECT_NE(r.exitCode, 0) << scale;
        EXPECT_NE(r.err.find("--render-scale"), std::string::npos) << r.err;
    }
    for (const char* threads : {"0", "17", "many"}) {
        auto t = test::RunApp(
            {"--threads", threads, "stats", "--character", "Warrior", "--weapon", "Sword1"});
        EXPECT_NE(t.exitCode, 0) << threads;
        EXPECT_NE(t.err.find("--threads"), std::string::npos) << t.err;
        // Empty output shows that the refusal came before `stats` printed anything.
        EXPECT_TRUE(t.out.empty()) << t.out;
    }
}

// Every option is bounded to what the game can hold; a value beyond is refused up front with
// the option's name, before anything is written.
TEST(CommandLine, OptionsOutsideWhatTheGameCanHoldAreRefusedBeforeAnythingIsWritten) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const std::vector<std::string> stats{"stats", "--character", "Warrior", "--weapon", "Sword1"};
    // Joins two argument lists in order. Both are taken by value, so `stats` stays unchanged for
    // the next case.
    const auto with = [](std::vector<std::string> a, std::vector<std::string> b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Several values sit just past a limit: 0 and 100001 battles against 1 to 100000, 17 against
    // an --msaa limit of 16. The days case is about the product: 5 battles of 1000000000 days are
    // 5000000000 days, over 13 million years.
    const Case cases[] = {
        {{"autoplay", "--battles", "0"}, "--battles must be 1 to 100000"},
        {{"autoplay", "--battles", "100001"}, "--battles must be 1 to 100000"},
        {{"autoplay", "--battles", "5", "--days-per-battle", "1000000000"},
         "--days-per-battle 1000000000 over 5 battles would move the clock past the year 9999"},
        {{"autoplay", "--battles", "1", "--days-per-battle", "-1"}, "--days-per-battle"},
        {{"autoplay", "--battles", "1", "--give-up-after", "0"}, "--give-up-after"},
        {with({"--safe-area", "99999999,0,0,0"}, stats), "--safe-area"},
        {with({"--msaa", "17"}, stats), "--msaa must be 0 to 16"},
        {{"analytics", "--tail", "1000001"}, "--tail"},
        {{"sim", "--arena", "Arena_1_1", "--seconds", "1e9"},
         "--seconds must be above 0 and at most 86400"},
        {{"sim", "--arena", "Arena_1_1", "--seconds", "inf"}, "--seconds"},
        {with(stats, {"--character-level", "31"}), "--character-level"},
    };
    for (const Case& c : cases) {
        // A new directory for each case, so a profile found below can only come from this run.
        test::TempDir dir;
        const auto profile = dir / "profile.sqlite";
        const test::AppRun run = test::RunApp(with({"--profile", profile.string()}, c.args));
        EXPECT_NE(run.exitCode, 0) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(profile)) << c.message << ": nothing is written";
    }
}

TEST(CommandLine, AProfileThatIsNotOursIsRefusedAndKept) {
    test::TempDir dir;
    const auto file = dir / "profile.sqlite";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the app starts.
    std::ofstream(file) << "my tax return\n";
    auto r = test::RunApp({"--profile", file.string()});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find(file.string()), std::string::npos) << r.err;
    // The file is read back because an error alone would not show that its content survived;
    // getline drops the newline, hence the comparison without it.
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "my tax return");
}

}  // namespace
}  // namespace ab
