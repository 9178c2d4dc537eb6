#pragma once

#include <filesystem>
#include <string>

namespace ab {

// DIR/report.html, from what the balance commands left in DIR: the run's summary.json as
// tables and its charts, and the items' items.json as tables and their charts (either may be
// missing: `balance run` and `balance items` may share a folder, and each rebuilds the page).
// The page needs no network: every chart is embedded (the PNG files stay beside it).
class BalanceReport {
public:
    // False with `error` set when a file cannot be read or the page cannot be written.
    static bool Write(const std::filesystem::path& dir, std::string* error);
};

}  // namespace ab
