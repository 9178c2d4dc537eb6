/*
 * Checks how analytics events get from the service's buffer into a file of one JSON object per
 * line. Report stamps and buffers an event, and Flush or the destructor appends what is buffered.
 * An event leaves the buffer only once it is written, so the tests break the file in several ways
 * and then count lines and buffered events. The last test covers texts that are not plain ASCII or
 * not valid UTF-8.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/outside/DesktopAnalyticsService.h"
#include "support/TempDir.h"

namespace ab {
namespace {

// A last line without its newline is returned too, which the torn line test relies on. A file that
// can't be opened gives an empty list.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class DesktopAnalyticsTest : public ::testing::Test {
protected:
    // The current clock is shared by the whole program, so TearDown must take the fake out again
    // or it would reach into other tests.
    void SetUp() override { Clock::SetCurrent(clock); }
    void TearDown() override { Clock::SetCurrent(nullptr); }
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(1767225600);
    test::TempDir dir;
};

TEST_F(DesktopAnalyticsTest, FlushAppendsOneJsonLinePerEventInOrder) {
    // The "nested" folder doesn't exist yet, so the flush has to create it.
    const auto file = dir / "nested" / "analytics.jsonl";
    DesktopAnalyticsService service(file);
    service.Report(AnalyticsEvent("soft_currency")
                       .Add("category", "buy")
                       .Add("value", -800)
                       .Add("time", std::int64_t{5000000000}));
    // The clock moves between the two reports, while both events are written by one later flush.
    // The lines carry 1767225600 and 1767225603, so the time is taken in Report and not when the
    // file is written.
    clock->Advance(3);
    service.Report(AnalyticsEvent("rank_up").Add("rank_number", 2));
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is written before a flush";
    service.Flush();
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 2u);
    // Compared as text and not as parsed JSON, which also pins the order of the keys and the name
    // used for each kind of value.
    EXPECT_EQ(lines[0], R"({"event":"soft_currency","unix_time":1767225600,"parameters":[)"
                        R"({"key":"category","text":"buy"},{"key":"value","int32":-800},)"
                        R"({"key":"time","int64":5000000000}]})");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["unix_time"], 1767225603);
    EXPECT_EQ(service.bufferedCount(), 0u);

    service.Report(AnalyticsEvent("settings").Add("vibro", 0));
    service.Flush();
    service.Flush();  // nothing new: nothing written
    EXPECT_EQ(Lines(file).size(), 3u);
}

TEST_F(DesktopAnalyticsTest, EventsStillBufferedAreWrittenWhenTheServiceCloses) {
    const auto file = dir / "analytics.jsonl";
    {
        DesktopAnalyticsService service(file);
        service.Report(AnalyticsEvent("daily_login").Add("number", 0));
    }
    ASSERT_EQ(Lines(file).size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(Lines(file)[0])["event"], "daily_login");
}

TEST_F(DesktopAnalyticsTest, AnUnwritableFileKeepsTheEventsForTheNextFlush) {
    const auto blocker = dir / "not-a-folder";
    // A plain file stands where the log's folder should be, so the folder can't be created and the
    // flush fails. Once it is removed, the same service writes the kept event.
    std::ofstream(blocker) << "x";
    DesktopAnalyticsService service(blocker / "analytics.jsonl");
    service.Report(AnalyticsEvent("rate_us").Add("rate_result", 5));
    LogCapture log;
    service.Flush();
    EXPECT_EQ(service.bufferedCount(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("keeping 1 events"));
    std::filesystem::remove(blocker);
    service.Flush();
    EXPECT_EQ(Lines(blocker / "analytics.jsonl").size(), 1u);
}

TEST_F(DesktopAnalyticsTest, AFileDeletedWhileTheGameRunsIsStartedAgain) {
    const auto file = dir / "analytics.jsonl";
    DesktopAnalyticsService service(file);
    service.Report(AnalyticsEvent("rank_up").Add("rank_number", 2));
    service.Flush();
    std::filesystem::remove(file);
    service.Report(AnalyticsEvent("rank_up").Add("rank_number", 3));
    service.Flush();
    // Only the later event is there, since the first left the buffer when it was written. A file
    // handle kept open between flushes would fail here, as it would go on writing to the deleted
    // file.
    ASSERT_EQ(Lines(file).size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(Lines(file)[0])["parameters"][0]["int32"], 3);
}

// A crash or a full disk leaves a torn last line; the next event must not be glued onto it.
TEST_F(DesktopAnalyticsTest, AfterATornLastLineTheNextEventStartsALineOfItsOwn) {
    const auto file = dir / "analytics.jsonl";
    const std::string good = R"({"event":"rank_up","unix_time":1767225600,"parameters":[]})";
    std::ofstream(file, std::ios::binary) << good << "\n"
                                          << R"({"event":"rank_up","unix_ti)";
    {
        DesktopAnalyticsService service(file);
        service.Report(AnalyticsEvent("rank_up").Add("rank_number", 3));
    }
    const auto lines = Lines(file);
    // The torn text stays as line two, closed by a newline that is written ahead of the new event.
    // Without that newline both would share a line and neither could be read.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], good);
    EXPECT_EQ(nlohmann::json::parse(lines[2])["parameters"][0]["int32"], 3);
}

// The disk fills in the middle of a flush (here: the file may grow by 100 bytes only): what got
// written is cut off again, and the next flush writes every event once, each on its own line.
TEST_F(DesktopAnalyticsTest, AFlushThatFillsTheDiskLeavesNoHalfLineAndNoEventTwice) {
    const auto file = dir / "analytics.jsonl";
    DesktopAnalyticsService service(file);
    service.Report(AnalyticsEvent("rank_up").Add("rank_number", 1));
    service.Flush();
    const auto size = std::filesystem::file_size(file);
    for (int i = 2; i <= 4; ++i)
        service.Report(AnalyticsEvent("rank_up").Add("rank_number", i));
    // Writing past the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write fails with an error the service can handle.
    const auto previous = signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Each of these events takes 90 bytes with its newline, so 100 more bytes hold the first and
    // only 10 bytes of the second. Only the soft limit is lowered, as a process without privileges
    // can't raise the hard one again.
    const rlimit full{static_cast<rlim_t>(size + 100), limit.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    service.Flush();
    // Lifted before the checks, because the limit applies to every file the process writes.
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, previous);
    EXPECT_EQ(service.bufferedCount(), 3u);
    EXPECT_EQ(std::filesystem::file_size(file), size) << "the part written was cut off";
    service.Flush();
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(nlohmann::json::parse(lines[i])["parameters"][0]["int32"], i + 1);
}

TEST(DesktopAnalyticsPath, TheDefaultFileIsInTheUsersDataFolder) {
    // Only the last two parts of the path are checked, since what comes before them depends on the
    // user's environment.
    EXPECT_EQ(DesktopAnalyticsService::DefaultPath().filename(), "analytics.jsonl");
    EXPECT_EQ(DesktopAnalyticsService::DefaultPath().parent_path().filename(), "arena-brawl");
}

}  // namespace
}  // namespace ab

namespace ab {
namespace {

TEST(DesktopAnalyticsJson, EveryTextStaysValidJsonAndReadsBackAsWritten) {
    struct Case {
        std::string written;
        std::string read;
    };
    // Text that is valid UTF-8 reads back unchanged, control characters included. Each byte that
    // is not part of a valid sequence becomes one U+FFFD, written here as EF BF BD: the cut
    // character leaves two, the overlong pair two and the surrogate three.
    const Case cases[] = {
        {"plain", "plain"},
        {"quote \" backslash \\ slash /", "quote \" backslash \\ slash /"},
        {"tab\tnew\nline\r\x01\x1f", "tab\tnew\nline\r\x01\x1f"},
        {"Игрок 玩家 ผู้เล่น", "Игрок 玩家 ผู้เล่น"},
        {"cut \xE7\x8E", "cut \xEF\xBF\xBD\xEF\xBF\xBD"},
        {"stray \x80 and overlong \xC0\xAF",
         "stray \xEF\xBF\xBD and overlong \xEF\xBF\xBD\xEF\xBF\xBD"},
        {"surrogate \xED\xA0\x80", "surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        // The text serves as both key and value, so both go through the same check.
        const std::string line = DesktopAnalyticsService::ToJsonLine(
            AnalyticsEvent("settings").Add(c.written, c.written), 1);
        // With exceptions turned off, a parse failure gives a discarded value, so the check below
        // can print the offending line.
        const auto j = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << line;
        EXPECT_EQ(j["parameters"][0]["key"], c.read);
        EXPECT_EQ(j["parameters"][0]["text"], c.read);
    }
}

}  // namespace
}  // namespace ab
