#include "platform/outside/DesktopAnalyticsService.h"

#include <charconv>
#include <fstream>
#include <system_error>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace ab {
namespace {

constexpr size_t kLineReserve = 512;  // a League result's line is about 450 characters
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

template <typename Int>
void AppendNumber(std::string& out, Int v) {
    // The longest 64-bit value, -9223372036854775808, takes 20 characters, so to_chars cannot run
    // out of room and its error code needs no check.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    out.append(digits, end);
}

// Tests for a continuation byte, with a narrower range where the lead byte restricts the second
// one. An index past the end gives false, so a sequence cut off by the end of the string is
// rejected without reading beyond it.
bool Continuation(std::string_view s, size_t i, unsigned char low = 0x80,
                  unsigned char high = 0xBF) {
    if (i >= s.size()) return false;
    const auto c = static_cast<unsigned char>(s[i]);
    return c >= low && c <= high;
}

// The length of the well-formed UTF-8 sequence starting at s[i] (a byte >= 0x80), or 0.
size_t SequenceLength(std::string_view s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // Leads 0xC0 and 0xC1 are left out because they could only encode ASCII in two bytes. They,
    // stray continuation bytes and anything above 0xF4 reach the final return 0.
    if (c >= 0xC2 && c <= 0xDF) return Continuation(s, i + 1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        const unsigned char low = c == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
        const unsigned char high = c == 0xED ? 0x9F : 0xBF;  // no surrogates
        return Continuation(s, i + 1, low, high) && Continuation(s, i + 2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        // After 0xF0, a second byte below 0x90 would encode a value under U+10000, which belongs
        // in three bytes.
        const unsigned char low = c == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = c == 0xF4 ? 0x8F : 0xBF;  // nothing above U+10FFFF
        return Continuation(s, i + 1, low, high) && Continuation(s, i + 2) && Continuation(s, i + 3)
                   ? 4
                   : 0;
    }
    return 0;
}

}  // namespace

void DesktopAnalyticsService::AppendJsonString(std::string& out, std::string_view s) {
    out += '"';
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            const size_t n = SequenceLength(s, i);
            if (n == 0) {
                out += kReplacement;
                // Only one byte is skipped, so a valid character after a broken sequence survives:
                // E2 82 41 becomes two replacement characters and then "A".
                ++i;
            } else {
                out.append(s.substr(i, n));
                i += n;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (c < 0x20) {
                    constexpr char kHex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
}

DesktopAnalyticsService::DesktopAnalyticsService(std::filesystem::path file)
    : file_(std::move(file)) {}

DesktopAnalyticsService::~DesktopAnalyticsService() {
    Flush();
}

std::filesystem::path DesktopAnalyticsService::DefaultPath() {
    return Paths::UserDataDir() / "analytics.jsonl";
}

std::string DesktopAnalyticsService::ToJsonLine(const AnalyticsEvent& event,
                                                std::int64_t unixTime) {
    // Written by hand rather than through a JSON document: this runs for every event the game
    // sends, and a document costs an allocation per value.
    std::string line;
    line.reserve(kLineReserve);
    line += "{\"event\":";
    AppendJsonString(line, event.name());
    line += ",\"unix_time\":";
    AppendNumber(line, unixTime);
    line += ",\"parameters\":[";
    bool first = true;
    // Parameters form an array of objects, not one object with their keys, so order and repeated
    // keys are kept. An event without parameters gets an empty array.
    for (const auto& p : event.parameters()) {
        line += first ? "{\"key\":" : ",{\"key\":";
        first = false;
        AppendJsonString(line, p.key);
        if (const auto* text = std::get_if<std::string>(&p.value)) {
            line += ",\"text\":";
            AppendJsonString(line, *text);
        } else if (const auto* i32 = std::get_if<std::int32_t>(&p.value)) {
            line += ",\"int32\":";
            AppendNumber(line, *i32);
        } else {
            line += ",\"int64\":";
            // The last branch takes the value to be int64; std::get throws std::bad_variant_access
            // for another type, so a new kind of parameter needs its own branch above.
            AppendNumber(line, std::get<std::int64_t>(p.value));
        }
        line += '}';
    }
    line += "]}";
    return line;
}

void DesktopAnalyticsService::Report(const AnalyticsEvent& event) {
    if (lines_.size() >= kMaxBufferedEvents) {
        lines_.pop_front();
        if (dropped_++ == 0)
            Log::Warn("analytics: more than {} events waiting for {}; dropping the oldest",
                      kMaxBufferedEvents, file_.string());
    }
    lines_.push_back(ToJsonLine(event, Clock::Current().UnixSeconds()));
}

namespace {

// Whether the file ends in the middle of a line (a crash or a full disk tore its last one).
bool EndsInsideALine(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in || in.tellg() <= 0) return false;
    in.seekg(-1, std::ios::end);
    char last = '\n';
    return in.get(last) && last != '\n';
}

}  // namespace

void DesktopAnalyticsService::Flush() {
    if (lines_.empty()) return;
    std::error_code ec;
    // A file moved or deleted while the game runs is started again rather than written into
    // the void.
    if (out_.is_open() && !std::filesystem::exists(file_, ec)) out_.close();
    if (!out_.is_open()) {
        if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
        // After a torn last line the next event starts a line of its own instead of being
        // glued onto it (and lost with it).
        const bool torn = EndsInsideALine(file_);
        out_.clear();
        out_.open(file_, std::ios::binary | std::ios::app);
        if (out_ && torn) out_ << '\n';
    }
    const auto sizeBefore = std::filesystem::file_size(file_, ec);
    const bool sizeKnown = !ec;
    if (out_) {
        for (const auto& line : lines_)
            out_ << line << '\n';
        out_.flush();
    }
    if (!out_) {
        Log::Warn("analytics: cannot append to {}; keeping {} events for the next flush",
                  file_.string(), lines_.size());
        out_.close();  // opened again at the next flush
        // What did get written goes again with the rest next time: cut it off, so the log
        // holds each event once and no torn line.
        if (sizeKnown) std::filesystem::resize_file(file_, sizeBefore, ec);
        return;
    }
    lines_.clear();
    dropped_ = 0;
}

}  // namespace ab
