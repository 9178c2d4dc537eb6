#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/outside/AnalyticsService.h"

namespace ab {

// The desktop stand-in for the analytics service: events are buffered in order and, on Flush
// and when the service is destroyed (at exit), appended to a file as JSON lines — one object
// per event:
//   {"event":"soft_currency","unix_time":1767225600,
//    "parameters":[{"key":"category","text":"reward"},{"key":"value","int32":300}, ...]}
// A parameter carries its value under "text", "int32" or "int64", so the kind is kept.
// "unix_time" is Clock::Current() when the event was reported.
// The file and its folder are created on the first flush; the file then stays open for appending
// (opened again when it has been moved or deleted meanwhile). A file whose last line was torn
// (a crash or a full disk in the middle of a line) gets a newline first, so the next event is a
// line of its own. When the file cannot be written, what the failed flush did write is cut off
// again and the events stay buffered for the next flush (one warning per failed flush); past
// kMaxBufferedEvents the oldest are dropped so a dead disk cannot grow memory without bound.
class DesktopAnalyticsService final : public AnalyticsService {
public:
    static constexpr std::size_t kMaxBufferedEvents = 10000;

    explicit DesktopAnalyticsService(std::filesystem::path file);
    ~DesktopAnalyticsService() override;
    DesktopAnalyticsService(const DesktopAnalyticsService&) = delete;
    DesktopAnalyticsService& operator=(const DesktopAnalyticsService&) = delete;

    // Paths::UserDataDir() / "analytics.jsonl".
    static std::filesystem::path DefaultPath();

    void Report(const AnalyticsEvent& event) override;
    void Flush() override;

    const std::filesystem::path& path() const { return file_; }
    std::size_t bufferedCount() const { return lines_.size(); }

    // The JSON line written for one event (without the newline).
    static std::string ToJsonLine(const AnalyticsEvent& event, std::int64_t unixTime);
    // Appends `text` as a JSON string: quotes, backslashes and control characters escaped,
    // bytes that are not well-formed UTF-8 replaced by U+FFFD, so every line stays valid JSON.
    static void AppendJsonString(std::string& out, std::string_view text);

private:
    std::filesystem::path file_;
    std::deque<std::string> lines_;
    std::ofstream out_;  // open from the first flush on
    std::size_t dropped_ = 0;
};

}  // namespace ab
