#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/outside/AnalyticsEvent.h"

namespace ab {

// Reads back what DesktopAnalyticsService wrote: one JSON object per line, in file order
// (oldest first). A line that is not such an object (a torn last line after a crash, a hand
// edit, a time or number out of range) is skipped and listed with its line number and why; the
// other lines still read, so one bad line never hides the rest of the log. Nothing here throws.
class AnalyticsLogReader {
public:
    // Unix times the game's calendar can show (0001-01-01 to 9999-12-31 UTC); a stored time
    // outside them was not written by the game.
    static constexpr std::int64_t kMinUnixTime = -62135596800;
    static constexpr std::int64_t kMaxUnixTime = 253402300799;

    struct Entry {
        std::int64_t unixTime = 0;
        AnalyticsEvent event{""};
        std::string line;  // the line as stored
    };
    struct SkippedLine {
        int number = 0;      // from 1
        std::string reason;  // "not JSON", "parameter 2 has no value of a known kind", …
    };
    struct Result {
        bool found = false;  // the file exists and could be opened
        std::vector<Entry> entries;
        std::vector<SkippedLine> skipped;
    };

    static Result Read(const std::filesystem::path& file);
    // One line; false (with `why` set when given) when it is not an event line.
    static bool ParseLine(const std::string& line, Entry& out, std::string* why = nullptr);
};

}  // namespace ab
