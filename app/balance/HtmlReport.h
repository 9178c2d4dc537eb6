#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ab {

// report.html of a balance run: headings, short notes, tables and the charts, in one file a
// browser opens with no network (the charts' PNG files are embedded as data, and also lie
// beside it). Text is escaped; the page carries its own small style sheet.
class HtmlReport {
public:
    explicit HtmlReport(std::string title);

    void Heading(const std::string& text);
    void Note(const std::string& text);
    // `header` and each row have the same number of cells; cells that read as numbers are
    // right-aligned.
    void Table(const std::vector<std::string>& header,
               const std::vector<std::vector<std::string>>& rows);
    // Embeds a PNG file; false (and nothing added) when it cannot be read.
    bool Image(const std::filesystem::path& png, const std::string& caption);

    std::string Html() const;
    // False with `error` set when the file cannot be written.
    bool Write(const std::filesystem::path& file, std::string* error) const;

    static std::string Escape(const std::string& text);

private:
    std::string title_;
    std::string body_;
};

}  // namespace ab
