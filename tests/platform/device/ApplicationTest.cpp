/*
 * Opens web addresses for real, but with a small script in the place of the desktop's opener that
 * records its arguments in a file. SetUp puts the script first on PATH, a test calls
 * Application::OpenURL, and Recorded() polls the file, because the script may still be running
 * when the call returns. Refused addresses must start nothing, and a missing opener must be
 * reported and logged.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "support/TempDir.h"

namespace ab {
namespace {

// A fake "xdg-open" first on PATH that writes each argument it gets on its own line, then
// "end", into the file named by AB_OPENER_RECORD.
class OpenUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path opener = dir / "xdg-open";
        // The stream is a temporary, so the script is complete and closed before it is made
        // executable and run.
        std::ofstream(opener)
            << "#!/bin/sh\n"
               "for a in \"$@\"; do printf 'arg:%s\\n' \"$a\" >> \"$AB_OPENER_RECORD\"; done\n"
               "echo end >> \"$AB_OPENER_RECORD\"\n";
        chmod(opener.c_str(), 0755);
        const char* path = std::getenv("PATH");
        previousPath = path ? path : "";
        // The environment belongs to the whole process, so the old value is kept for TearDown to
        // put back.
        setenv("PATH", (dir.path().string() + ":" + previousPath).c_str(), 1);
        setenv("AB_OPENER_RECORD", record().c_str(), 1);
        Application::SetOpener({});
    }
    void TearDown() override {
        setenv("PATH", previousPath.c_str(), 1);
        unsetenv("AB_OPENER_RECORD");
        // Drops an opener name set by a test, so that the next one starts from the default.
        Application::SetOpener({});
    }
    std::string record() const { return (dir / "record.txt").string(); }
    // What the fake opener wrote, once it has finished (empty when it never ran).
    std::string Recorded(std::chrono::milliseconds wait = std::chrono::milliseconds(5000)) const {
        const auto until = std::chrono::steady_clock::now() + wait;
        std::string text;
        // Reads at least once, however short the wait. The file may exist half written, so only
        // the closing end line counts as finished; on a timeout the partial text is returned and
        // shows up in the failed comparison.
        do {
            std::ifstream in(record());
            std::stringstream s;
            s << in.rdbuf();
            text = s.str();
            if (text.find("end\n") != std::string::npos) return text;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } while (std::chrono::steady_clock::now() < until);
        return text;
    }

    test::TempDir dir;
    std::string previousPath;
};

TEST_F(OpenUrlTest, AWebAddressReachesTheOpenerAsItsOneArgumentWithNoShellInBetween) {
    // Characters a shell would act on, all legal in a URL: a shell would make a folder "pwned"
    // here. They must arrive as typed.
    const std::string address = "https://example.com/privacy?a=1;mkdir$IFS'pwned'&b=(c)#top";
    ASSERT_TRUE(Application::IsWebAddress(address));
    EXPECT_EQ(Application::OpenURL(address), Application::OpenResult::Opened);
    // A split address would leave several arg lines, and an altered one would not match.
    EXPECT_EQ(Recorded(), "arg:" + address + "\nend\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
    // A shell would run mkdir in the working directory, so that is checked as well as the
    // temporary one.
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(OpenUrlTest, AnythingButAnHttpOrHttpsAddressIsRefusedAndNothingStarts) {
    // Covers a missing or different scheme, an empty host, characters that may not stand unescaped
    // in a URL, and a leading dash, which an opener could take for an option.
    const std::vector<std::string> refused = {
        "",
        "example.com",
        "ftp://example.com/file",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "https://",
        "https:///path",
        "http://:80/",
        "https://exa mple.com",
        "https://example.com/\"quoted\"",
        "https://example.com/<script>",
        "http://example.com/\nsecond line",
        "--help",
        "-https://example.com",
    };
    LogCapture log;
    for (const std::string& address : refused) {
        EXPECT_FALSE(Application::IsWebAddress(address)) << address;
        EXPECT_EQ(Application::OpenURL(address), Application::OpenResult::Refused) << address;
    }
    // Nothing will ever write the end line here, so the whole wait is spent; 200 ms gives a
    // wrongly started script time to leave a trace.
    EXPECT_EQ(Recorded(std::chrono::milliseconds(200)), "") << "the opener never ran";
    // The scheme is matched in either case, and a user name, a port and percent escapes are
    // allowed.
    EXPECT_TRUE(Application::IsWebAddress("HTTP://Example.com"));
    EXPECT_TRUE(Application::IsWebAddress("http://user@example.com:8080/a%20b"));
}

TEST_F(OpenUrlTest, WithoutAnOpenerTheGameLogsItAndCarriesOn) {
    // A name found nowhere on PATH. The failure comes back as a result, and the log names the
    // opener.
    Application::SetOpener("arena-brawl-test-no-such-opener");
    LogCapture log;
    EXPECT_EQ(Application::OpenURL("https://example.com"), Application::OpenResult::NoOpener);
    EXPECT_TRUE(log.Contains("arena-brawl-test-no-such-opener"));
}

}  // namespace
}  // namespace ab
