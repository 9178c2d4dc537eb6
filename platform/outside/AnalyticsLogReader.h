#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/outside/AnalyticsEvent.h"

namespace ab {

// Reads back what DesktopAnalyticsService wrote: one JSON object per line, in file order
// (oldest first). Lines that are not such an object (a torn last line after a crash, a hand
// edit) are skipped and counted; the rest still read.
class AnalyticsLogReader {
public:
    struct Entry {
        std::int64_t unixTime = 0;
        AnalyticsEvent event{""};
        std::string line;  // the line as stored
    };
    struct Result {
        bool found = false;  // the file exists and could be opened
        std::vector<Entry> entries;
        int skipped = 0;
    };

    static Result Read(const std::filesystem::path& file);
    // One line; false when it is not an event line.
    static bool ParseLine(const std::string& line, Entry& out);
};

}  // namespace ab
