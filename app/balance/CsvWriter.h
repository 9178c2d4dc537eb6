#pragma once

#include <string>
#include <vector>

namespace ab {

// Comma-separated values as spreadsheets read them: a header row, then one row per record; a
// field holding a comma, a quote or a line break is quoted, its quotes doubled. Lines end in
// "\n". Numbers are written by the caller, so the same values always give the same bytes.
class CsvWriter {
public:
    explicit CsvWriter(std::vector<std::string> header);

    void Row(const std::vector<std::string>& fields);  // as many as the header
    const std::string& text() const { return text_; }

    static std::string Field(const std::string& value);

private:
    size_t columns_;
    std::string text_;
};

}  // namespace ab
