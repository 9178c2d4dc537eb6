/*
 * Installs the build into a temporary prefix and checks both the files laid down and the game
 * started from there. The fixture installs anew before each test, so one test can damage the
 * installed content without touching the other's. The game is started through `env`, with its
 * profile in a second temporary directory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ChildProcess.h"
#include "support/TempDir.h"

namespace ab {
namespace {

// A file that can't be opened reads as an empty string, so a missing one shows up as a failed
// check on its text or size.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// `cmake --install` of this build into a fresh prefix, and the installed game run from another
// working directory with nothing pointing it at its content.
class InstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        const test::ChildRun install = test::RunChild(
            AB_CMAKE_COMMAND, {"--install", AB_BINARY_DIR, "--prefix", prefix.path().string()});
        // A fatal failure in SetUp makes GoogleTest skip the test body, so a failed install is
        // reported once, with its output.
        ASSERT_EQ(install.exitCode, 0) << install.out << install.err;
    }
    // The installed binary run in "/" without AB_DATA_DIR.
    test::ChildRun RunInstalled(std::vector<std::string> args) {
        // RunChild has no parameter for the working directory, so `env -C /` changes it before it
        // executes the installed binary.
        std::vector<std::string> all = {"-C",
                                        "/",
                                        (prefix / "bin/arena-brawl").string(),
                                        "--profile",
                                        (profile / "p.sqlite").string(),
                                        "--log-level",
                                        "error"};
        all.insert(all.end(), args.begin(), args.end());
        // The empty AB_DATA_DIR removes the variable; an inherited value could lead the game to
        // other content and hide a broken lookup.
        return test::RunChild(
            "/usr/bin/env", all,
            {{"AB_DATA_DIR", ""}, {"DISPLAY", ""}, {"ASAN_OPTIONS", "detect_leaks=0"}});
    }

    test::TempDir prefix;
    test::TempDir profile;
};

TEST_F(InstallTest, ThePrefixHoldsTheGameItsContentADesktopEntryAndTheIcon) {
    EXPECT_TRUE(std::filesystem::is_regular_file(prefix / "bin/arena-brawl"));
    EXPECT_TRUE(
        std::filesystem::is_regular_file(prefix / "share/arena-brawl/data/localization.json"));
    EXPECT_TRUE(std::filesystem::is_directory(prefix / "share/arena-brawl/data/arenas"));
    const std::string entry = Read(prefix / "share/applications/org.arenabrawl.ArenaBrawl.desktop");
    EXPECT_NE(entry.find("[Desktop Entry]"), std::string::npos);
    // The newline ends the match at the end of the line, so an Exec entry with arguments after the
    // path fails.
    EXPECT_NE(entry.find("Exec=" + (prefix / "bin/arena-brawl").string() + "\n"), std::string::npos)
        << entry;
    EXPECT_NE(entry.find("Icon=org.arenabrawl.ArenaBrawl\n"), std::string::npos) << entry;
    const std::string icon =
        Read(prefix / "share/icons/hicolor/256x256/apps/org.arenabrawl.ArenaBrawl.png");
    // Fatal because substr(1, 3) throws on an empty string. A PNG file starts with the byte 0x89
    // and then the letters "PNG", hence the offset of 1.
    ASSERT_GT(icon.size(), 1000u);
    EXPECT_EQ(icon.substr(1, 3), "PNG");
}

TEST_F(InstallTest, TheInstalledGameReadsItsOwnContentFromAnyWorkingDirectory) {
    const test::ChildRun ok =
        RunInstalled({"sim", "--arena", "Arena_1_1", "--mode", "deathmatch", "--seconds", "1"});
    // The intact install has to pass first; only then does the failure of the same command below
    // point to the overwritten league.json.
    EXPECT_EQ(ok.exitCode, 0) << ok.err;

    // A broken file in the installed content stops it, naming that file: it read the prefix's.
    std::ofstream(prefix / "share/arena-brawl/data/league.json") << "{ not json";
    const test::ChildRun broken =
        RunInstalled({"sim", "--arena", "Arena_1_1", "--mode", "deathmatch", "--seconds", "1"});
    EXPECT_NE(broken.exitCode, 0);
    EXPECT_NE(broken.err.find("league.json"), std::string::npos) << broken.err;
}

}  // namespace
}  // namespace ab
