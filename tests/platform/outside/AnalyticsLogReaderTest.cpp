/*
 * Writes analytics logs, by the service or by hand, and checks what the reader makes of them. A
 * read gives back the parsed entries, the skipped lines with their numbers and reasons, whether
 * the file was found, and an error when it could not be read as a whole. Bad content costs only
 * its own line, while a file that cannot be read at all is told apart from one that is missing.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Clock.h"
#include "platform/outside/AnalyticsLogReader.h"
#include "platform/outside/DesktopAnalyticsService.h"
#include "support/TempDir.h"

namespace ab {
namespace {

TEST(AnalyticsLogReader, ReadsBackWhatTheServiceWroteWithTheValueKinds) {
    test::TempDir dir;
    const auto file = dir / "analytics.jsonl";
    // The numbers sit where the kinds part: 2147483647 is the largest value an int32 holds, and
    // 5000000000 needs an int64.
    const AnalyticsEvent finish = AnalyticsEvent("player_battle_finish")
                                      .Add("game_mode", "league")
                                      .Add("time", std::int64_t{5000000000})
                                      .Add("kills", 2147483647)
                                      .Add("continue", 0);
    {
        // The service buffers what is reported and writes it when it is destroyed, so this block
        // must end before the file is read.
        DesktopAnalyticsService service(file);
        service.Report(finish);
        service.Report(AnalyticsEvent("rank_up").Add("rank_number", 6));
    }
    const auto read = AnalyticsLogReader::Read(file);
    ASSERT_TRUE(read.found);
    ASSERT_EQ(read.entries.size(), 2u);
    EXPECT_EQ(read.entries[0].event, finish);
    EXPECT_EQ(read.entries[1].event.name(), "rank_up");
    EXPECT_EQ(read.entries[1].unixTime, Clock::Current().UnixSeconds());
    EXPECT_TRUE(read.skipped.empty());
    EXPECT_FALSE(AnalyticsLogReader::Read(dir / "missing.jsonl").found);
}

// Every bad line is skipped with its number and why; the good lines around it all read.
TEST(AnalyticsLogReader, SkipsEachMalformedLineByNumberAndKeepsTheRest) {
    const std::string good = R"({"event":"rank_up","unix_time":1767225600,"parameters":[]})";
    // Each line breaks one rule, so its reason shows which check caught it. Parameters are counted
    // from one: the bare 7 at index 1 is "parameter 2". 2147483648 is one past the int32 range,
    // and 18446744073709551615 fits only an unsigned 64-bit integer. The last line holds a raw
    // 0xFF byte, which is never valid UTF-8, so it fails as JSON.
    const struct {
        const char* line;
        const char* reason;
    } kBad[] = {
        {"not json", "not JSON"},
        {R"([1,2])", "not a JSON object"},
        {R"({"unix_time":1,"parameters":[]})", "no text \"event\""},
        {R"({"event":"x","unix_time":9223372036854775807,"parameters":[]})",
         "no \"unix_time\" the calendar can show"},
        {R"({"event":"x","unix_time":-9223372036854775807,"parameters":[]})",
         "no \"unix_time\" the calendar can show"},
        {R"({"event":"x","unix_time":1.5,"parameters":[]})",
         "no \"unix_time\" the calendar can show"},
        {R"({"event":"x","unix_time":1,"parameters":{}})", "no \"parameters\" array"},
        {R"({"event":"x","unix_time":1,"parameters":[{"key":"a","text":"b"},7]})",
         "parameter 2 is not an object"},
        {R"({"event":"x","unix_time":1,"parameters":[{"text":"b"}]})",
         "parameter 1 has no text \"key\""},
        {R"({"event":"x","unix_time":1,"parameters":[{"key":"v","int32":2147483648}]})",
         "parameter 1 (\"v\") is not a 32-bit integer"},
        {R"({"event":"x","unix_time":1,"parameters":[{"key":"v","int64":18446744073709551615}]})",
         "parameter 1 (\"v\") is not a 64-bit integer"},
        {R"({"event":"x","unix_time":1,"parameters":[{"key":"v","float":1.5}]})",
         "parameter 1 (\"v\") has no value of a known kind"},
        {"{\"event\":\"\xff\",\"unix_time\":1,\"parameters\":[]}", "not JSON"},
    };
    test::TempDir dir;
    const auto file = dir / "analytics.jsonl";
    {
        std::ofstream out(file, std::ios::binary);
        for (const auto& bad : kBad)
            out << good << "\n" << bad.line << "\n";
        out << good;  // a last line without its newline still reads
    }
    const auto read = AnalyticsLogReader::Read(file);
    ASSERT_TRUE(read.found);
    EXPECT_EQ(read.entries.size(), std::size(kBad) + 1);
    // This has to stop the test on a mismatch, since the loop below indexes the skipped list by
    // the table's size.
    ASSERT_EQ(read.skipped.size(), std::size(kBad));
    for (size_t i = 0; i < std::size(kBad); ++i) {
        EXPECT_EQ(read.skipped[i].number, static_cast<int>(2 * i + 2)) << kBad[i].line;
        EXPECT_EQ(read.skipped[i].reason, kBad[i].reason) << kBad[i].line;
    }
}

// Reading keeps one line at a time: a line far longer than any event (a file filled with
// garbage, a torn write without its newline) is skipped without being kept, and the lines after
// it read.
TEST(AnalyticsLogReader, AnOverlongLineIsSkippedAndTheRestStillReads) {
    const std::string good = R"({"event":"rank_up","unix_time":1767225600,"parameters":[]})";
    test::TempDir dir;
    const auto file = dir / "analytics.jsonl";
    {
        std::ofstream out(file, std::ios::binary);
        // With the limit at 65536 bytes the second line is 262161 bytes long and the fourth 65537,
        // a single byte too many. Numbers 2 and 4 below show that an overlong line still counts as
        // one line, however much of it is thrown away.
        out << good << "\n"
            << std::string(4 * AnalyticsLogReader::kMaxLineBytes + 17, '{') << "\n"
            << good << "\n"
            << std::string(AnalyticsLogReader::kMaxLineBytes + 1, 'x');  // the torn last line
    }
    const auto read = AnalyticsLogReader::Read(file);
    EXPECT_TRUE(read.error.empty()) << read.error;
    EXPECT_EQ(read.entries.size(), 2u);
    ASSERT_EQ(read.skipped.size(), 2u);
    EXPECT_EQ(read.skipped[0].number, 2);
    EXPECT_EQ(read.skipped[1].number, 4);
    EXPECT_EQ(read.skipped[0].reason, "longer than 65536 bytes");
}

// A folder under the log's name counts as found but carries an error, while a missing file is not
// found and carries none. A caller must look at both fields before it takes an empty entry list
// for an empty log.
TEST(AnalyticsLogReader, ALogThatCannotBeReadIsAnErrorNotAnEmptyLog) {
    test::TempDir dir;
    std::filesystem::create_directory(dir / "analytics.jsonl");
    const auto folder = AnalyticsLogReader::Read(dir / "analytics.jsonl");
    EXPECT_TRUE(folder.found);
    EXPECT_EQ(folder.error, "it is a folder");
    const auto missing = AnalyticsLogReader::Read(dir / "none.jsonl");
    EXPECT_FALSE(missing.found);
    EXPECT_TRUE(missing.error.empty());
}

// Both limits belong to the allowed range, and so does zero. Each must survive parsing and also
// the way to a calendar date and back, or the time shown would differ from the time stored.
TEST(AnalyticsLogReader, TheCalendarsEdgesAreTimesTheLogCanHold) {
    for (const std::int64_t t :
         {AnalyticsLogReader::kMinUnixTime, std::int64_t{0}, AnalyticsLogReader::kMaxUnixTime}) {
        AnalyticsLogReader::Entry e;
        const std::string line =
            R"({"event":"x","unix_time":)" + std::to_string(t) + R"(,"parameters":[]})";
        ASSERT_TRUE(AnalyticsLogReader::ParseLine(line, e)) << line;
        EXPECT_EQ(e.unixTime, t);
        EXPECT_EQ(UnixFromUtc(UtcFromUnix(t)), t) << "shown and read back alike";
    }
}

}  // namespace
}  // namespace ab
