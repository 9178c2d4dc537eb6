/*
 * Builds CSV text in memory; the constructor fixes the column count from the header and writes it
 * as the first row.
 */
#include "app/balance/CsvWriter.h"

#include <cassert>

namespace ab {

CsvWriter::CsvWriter(std::vector<std::string> header) : columns_(header.size()) {
    Row(header);
}

std::string CsvWriter::Field(const std::string& value) {
    // Plain values pass unchanged, while a"b becomes "a""b" with its surrounding quotes.
    if (value.find_first_of(",\"\n\r") == std::string::npos) return value;
    std::string quoted = "\"";
    for (char c : value)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

void CsvWriter::Row(const std::vector<std::string>& fields) {
    assert(fields.size() == columns_ && "a CSV row has as many fields as the header");
    for (size_t i = 0; i < fields.size(); ++i)
        text_ += (i ? "," : "") + Field(fields[i]);
    text_ += "\n";
}

}  // namespace ab
