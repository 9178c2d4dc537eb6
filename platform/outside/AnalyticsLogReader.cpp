/*
 * Turns a stored log back into events. Read collects what the path Scan delivers; that one checks
 * and opens the file and passes the stream to the other Scan, which cuts it into lines and gives
 * those that are neither empty nor too long to ParseLine. A fault in a line ends as a reason in
 * the skipped callback, a fault in the file as the error text, and lines delivered before a read
 * failure are kept.
 */
#include "platform/outside/AnalyticsLogReader.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace ab {
namespace {

// The integer in `n` when it lies in [lo, hi]; an unsigned number past INT64_MAX never does.
std::optional<std::int64_t> IntegerIn(const nlohmann::json& n, std::int64_t lo, std::int64_t hi) {
    if (!n.is_number_integer()) return std::nullopt;
    // The JSON library stores a parsed integer without a minus sign as unsigned. This branch does
    // not test lo because each caller passes a negative one; hi must not be negative, or the cast
    // would make it a huge bound.
    if (n.is_number_unsigned()) {
        const std::uint64_t u = n.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(hi)) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    const std::int64_t v = n.get<std::int64_t>();
    if (v < lo || v > hi) return std::nullopt;
    return v;
}

bool Fail(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return false;
}

// Adds parameter `p` (the index-th, from 1) to `event`; false with the reason when it is not
// one the service writes.
bool AddParameter(const nlohmann::json& p, size_t index, AnalyticsEvent& event, std::string* why) {
    const std::string where = "parameter " + std::to_string(index);
    if (!p.is_object()) return Fail(why, where + " is not an object");
    const auto key = p.find("key");
    if (key == p.end() || !key->is_string()) return Fail(why, where + " has no text \"key\"");
    const std::string name = key->get<std::string>();
    // A "text" that is not a string falls through to the integer kinds below.
    if (const auto text = p.find("text"); text != p.end() && text->is_string()) {
        event.Add(name, text->get<std::string>());
        return true;
    }
    constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
    // Once "int32" is present its value must fit: 3000000000 here fails the line and is not
    // widened to 64 bits.
    if (const auto i32 = p.find("int32"); i32 != p.end()) {
        const auto v = IntegerIn(*i32, kInt32Min, kInt32Max);
        if (!v) return Fail(why, where + " (\"" + name + "\") is not a 32-bit integer");
        event.Add(name, static_cast<std::int32_t>(*v));
        return true;
    }
    if (const auto i64 = p.find("int64"); i64 != p.end()) {
        const auto v = IntegerIn(*i64, kInt64Min, kInt64Max);
        if (!v) return Fail(why, where + " (\"" + name + "\") is not a 64-bit integer");
        event.Add(name, *v);
        return true;
    }
    return Fail(why, where + " (\"" + name + "\") has no value of a known kind");
}

}  // namespace

bool AnalyticsLogReader::ParseLine(const std::string& line, Entry& out, std::string* why) {
    // The last argument turns exceptions off; malformed text comes back as a discarded value
    // instead.
    const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded()) return Fail(why, "not JSON");
    if (!j.is_object()) return Fail(why, "not a JSON object");
    const auto name = j.find("event");
    if (name == j.end() || !name->is_string()) return Fail(why, "no text \"event\"");
    const auto time = j.find("unix_time");
    const std::optional<std::int64_t> unixTime =
        time == j.end() ? std::nullopt : IntegerIn(*time, kMinUnixTime, kMaxUnixTime);
    if (!unixTime) return Fail(why, "no \"unix_time\" the calendar can show");
    const auto params = j.find("parameters");
    if (params == j.end() || !params->is_array()) return Fail(why, "no \"parameters\" array");
    AnalyticsEvent event(name->get<std::string>());
    size_t index = 0;
    // One bad parameter rejects the whole line. A repeated key is accepted, and Add keeps the
    // later value in the first one's place.
    for (const nlohmann::json& p : *params)
        if (!AddParameter(p, ++index, event, why)) return false;
    // Written after every check has passed, so a rejected line leaves out as it was.
    out.unixTime = *unixTime;
    out.event = std::move(event);
    out.line = line;
    return true;
}

AnalyticsLogReader::Status AnalyticsLogReader::Scan(
    const std::filesystem::path& file, const std::function<void(Entry&&)>& entry,
    const std::function<void(SkippedLine&&)>& skipped) {
    Status status;
    std::error_code ec;
    // The error_code form does not throw. A missing file returns with found false and no error
    // text.
    const std::filesystem::file_status st = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(st)) return status;
    status.found = true;
    // Tested before opening, since on Linux fopen can open a folder for reading and the failure
    // comes with the first read.
    if (std::filesystem::is_directory(st)) {
        status.error = "it is a folder";
        return status;
    }
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) {
        status.error = std::strerror(errno);
        return status;
    }
    status.error = Scan(in, entry, skipped);
    std::fclose(in);
    return status;
}

std::string AnalyticsLogReader::Scan(std::FILE* in, const std::function<void(Entry&&)>& entry,
                                     const std::function<void(SkippedLine&&)>& skipped) {
    std::int64_t number = 0;
    std::string line;
    bool tooLong = false;
    const auto endLine = [&] {
        // Blank and overlong lines count too, so the numbers match the file.
        ++number;
        if (tooLong) {
            skipped(SkippedLine{number, "longer than " + std::to_string(kMaxLineBytes) + " bytes"});
        } else if (!line.empty()) {
            Entry e;
            std::string why;
            if (ParseLine(line, e, &why))
                entry(std::move(e));
            else
                skipped(SkippedLine{number, std::move(why)});
        }
        line.clear();
        tooLong = false;
    };
    std::vector<char> chunk(64 * 1024);
    for (;;) {
        const std::size_t n = std::fread(chunk.data(), 1, chunk.size(), in);
        // A line may span chunks: for "ab", newline, "cd", the first pass ends line "ab" and the
        // second leaves "cd" in the buffer for the next chunk to extend.
        for (std::size_t at = 0; at < n;) {
            const char* start = chunk.data() + at;
            const char* newline = static_cast<const char*>(std::memchr(start, '\n', n - at));
            const std::size_t length = newline ? static_cast<std::size_t>(newline - start) : n - at;
            // Once tooLong is set, the rest of the line is dropped up to its newline, however
            // short the later pieces are. Exactly 65536 bytes still fit.
            if (!tooLong && line.size() + length <= kMaxLineBytes)
                line.append(start, length);
            else
                tooLong = true;
            at += length;
            if (newline) {
                endLine();
                ++at;
            }
        }
        // A short read means end of file or an error; ferror below tells them apart.
        if (n < chunk.size()) break;
    }
    std::string error;
    // Built before the last endLine, which raises number and runs callbacks that may change errno.
    if (std::ferror(in))
        error = "reading stopped at line " + std::to_string(number + 1) + " (" +
                std::strerror(errno) + ")";
    if (!line.empty() || tooLong) endLine();  // a last line without its newline still reads
    return error;
}

AnalyticsLogReader::Result AnalyticsLogReader::Read(const std::filesystem::path& file) {
    Result result;
    const Status status = Scan(
        file, [&](Entry&& e) { result.entries.push_back(std::move(e)); },
        [&](SkippedLine&& s) { result.skipped.push_back(std::move(s)); });
    result.found = status.found;
    result.error = status.error;
    return result;
}

}  // namespace ab
