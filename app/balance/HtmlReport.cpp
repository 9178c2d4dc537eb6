/*
 * Builds an HTML page piece by piece in a string. Heading, Note, Table and Image append finished
 * markup to the body in the order they are called, escaping their text as they go. Html then wraps
 * the title and style around that body without escaping it again, and Write saves the result.
 */
#include "app/balance/HtmlReport.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/core/Base64.h"

namespace ab {
namespace {

constexpr const char* kStyle =
    "body{font-family:sans-serif;margin:2em auto;max-width:1000px;color:#222}"
    "h1{font-size:1.6em}h2{font-size:1.2em;margin-top:2em;border-bottom:1px solid #ccc}"
    "table{border-collapse:collapse;margin:0.5em 0 1em}"
    "th,td{border:1px solid #ddd;padding:3px 8px;font-size:0.9em}"
    "th{background:#f3f3f3}td.n{text-align:right;font-variant-numeric:tabular-nums}"
    "figure{margin:1em 0}img{max-width:100%}figcaption{font-size:0.9em;color:#555}";

// Tests characters, not number syntax: "12.5%" and "+3" pass, but so does a lone "-". An empty
// cell or one with a space does not.
bool LooksNumeric(const std::string& s) {
    if (s.empty()) return false;
    // The cast matters because isdigit is undefined for negative values, which bytes of non-ASCII
    // text can be where char is signed.
    for (char c : s)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '%' ||
              c == '+'))
            return false;
    return true;
}

}  // namespace

HtmlReport::HtmlReport(std::string title) : title_(std::move(title)) {}

// Works on one input character at a time, so the "&" of an entity it has just written is not
// escaped again. Quotes are covered because captions also go into an attribute.
std::string HtmlReport::Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

void HtmlReport::Heading(const std::string& text) {
    body_ += "<h2>" + Escape(text) + "</h2>\n";
}

void HtmlReport::Note(const std::string& text) {
    body_ += "<p>" + Escape(text) + "</p>\n";
}

void HtmlReport::Table(const std::vector<std::string>& header,
                       const std::vector<std::vector<std::string>>& rows) {
    body_ += "<table>\n<tr>";
    for (const std::string& h : header)
        body_ += "<th>" + Escape(h) + "</th>";
    body_ += "</tr>\n";
    for (const auto& row : rows) {
        body_ += "<tr>";
        for (const std::string& cell : row)
            body_ += (LooksNumeric(cell) ? "<td class=\"n\">" : "<td>") + Escape(cell) + "</td>";
        body_ += "</tr>\n";
    }
    body_ += "</table>\n";
}

bool HtmlReport::Image(const std::filesystem::path& png, const std::string& caption) {
    std::ifstream in(png, std::ios::binary);
    // Returning before anything is appended keeps a half-written figure out of the body.
    if (!in) return false;
    std::stringstream bytes;
    bytes << in.rdbuf();
    body_ += "<figure><img alt=\"" + Escape(caption) + "\" src=\"data:image/png;base64," +
             Base64::Encode(bytes.str()) + "\"><figcaption>" + Escape(caption) + " (" +
             Escape(png.filename().string()) + ")</figcaption></figure>\n";
    return true;
}

std::string HtmlReport::Html() const {
    return "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>" +
           Escape(title_) + "</title><style>" + kStyle + "</style></head>\n<body>\n<h1>" +
           Escape(title_) + "</h1>\n" + body_ + "</body></html>\n";
}

bool HtmlReport::Write(const std::filesystem::path& file, std::string* error) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << Html();
    // Closing flushes the buffer, so the test below also catches a write that fails only at that
    // point, besides a failed open.
    out.close();
    if (!out) {
        if (error) *error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace ab
