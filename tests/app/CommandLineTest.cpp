#include <gtest/gtest.h>

#include <fstream>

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
    for (const char* threads : {"0", "17", "many"}) {
        auto t = test::RunApp(
            {"--threads", threads, "stats", "--character", "Warrior", "--weapon", "Sword1"});
        EXPECT_NE(t.exitCode, 0) << threads;
        EXPECT_NE(t.err.find("--threads"), std::string::npos) << t.err;
        EXPECT_TRUE(t.out.empty()) << t.out;
    }
}

TEST(CommandLine, AProfileThatIsNotOursIsRefusedAndKept) {
    test::TempDir dir;
    const auto file = dir / "profile.sqlite";
    std::ofstream(file) << "my tax return\n";
    auto r = test::RunApp({"--profile", file.string()});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find(file.string()), std::string::npos) << r.err;
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "my tax return");
}

}  // namespace
}  // namespace ab
