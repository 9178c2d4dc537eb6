#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/outside/AnalyticsEvent.h"

namespace ab {

// Reads back what DesktopAnalyticsService wrote: one JSON object per line, in file order
// (oldest first). A line that is not such an object (a torn last line after a crash, a hand
// edit, a time or number out of range, a line longer than kMaxLineBytes) is skipped and listed
// with its line number and why; the other lines still read, so one bad line never hides the
// rest of the log. A log that exists but cannot be read (a folder, no permission, a failing
// disk) is an error. Scan reads in bounded memory: a chunk of the file and one line at a time,
// whatever the size of the log. Nothing here throws.
class AnalyticsLogReader {
public:
    // Unix times the game's calendar can show (0001-01-01 to 9999-12-31 UTC); a stored time
    // outside them was not written by the game.
    static constexpr std::int64_t kMinUnixTime = -62135596800;
    static constexpr std::int64_t kMaxUnixTime = 253402300799;
    // The longest line read (an event line is a few hundred bytes); a longer one is skipped
    // without being kept.
    static constexpr std::size_t kMaxLineBytes = 64 * 1024;

    struct Entry {
        std::int64_t unixTime = 0;
        AnalyticsEvent event{""};
        std::string line;  // the line as stored
    };
    struct SkippedLine {
        std::int64_t number = 0;  // from 1
        std::string reason;       // "not JSON", "parameter 2 has no value of a known kind", …
    };
    // How reading the file went.
    struct Status {
        bool found = false;  // the file exists
        std::string error;   // why it could not be read (whole); empty when it could
    };
    struct Result {
        bool found = false;
        std::string error;
        std::vector<Entry> entries;
        std::vector<SkippedLine> skipped;
    };

    // Calls `entry` for each event line and `skipped` for each other line, in file order.
    static Status Scan(const std::filesystem::path& file, const std::function<void(Entry&&)>& entry,
                       const std::function<void(SkippedLine&&)>& skipped);
    // The same from an open stream, read to its end (the caller closes it); the error says
    // where reading stopped, if it did.
    static std::string Scan(std::FILE* in, const std::function<void(Entry&&)>& entry,
                            const std::function<void(SkippedLine&&)>& skipped);
    // The whole log in memory (Scan into lists).
    static Result Read(const std::filesystem::path& file);
    // One line; false (with `why` set when given) when it is not an event line.
    static bool ParseLine(const std::string& line, Entry& out, std::string* why = nullptr);
};

}  // namespace ab
