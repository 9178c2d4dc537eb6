#include "platform/outside/DesktopAnalyticsService.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace ab {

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
    nlohmann::ordered_json params = nlohmann::ordered_json::array();
    for (const auto& p : event.parameters()) {
        nlohmann::ordered_json entry;
        entry["key"] = p.key;
        if (const auto* text = std::get_if<std::string>(&p.value))
            entry["text"] = *text;
        else if (const auto* i32 = std::get_if<std::int32_t>(&p.value))
            entry["int32"] = *i32;
        else
            entry["int64"] = std::get<std::int64_t>(p.value);
        params.push_back(std::move(entry));
    }
    nlohmann::ordered_json line;
    line["event"] = event.name();
    line["unix_time"] = unixTime;
    line["parameters"] = std::move(params);
    // Replace rather than throw on invalid UTF-8: reporting never fails from the game's side.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void DesktopAnalyticsService::ReportEvent(const AnalyticsEvent& event) {
    if (lines_.size() >= kMaxBufferedEvents) {
        lines_.erase(lines_.begin());
        if (dropped_++ == 0)
            Log::Warn("analytics: more than {} events waiting for {}; dropping the oldest",
                      kMaxBufferedEvents, file_.string());
    }
    lines_.push_back(ToJsonLine(event, Clock::Current().UnixSeconds()));
}

void DesktopAnalyticsService::Flush() {
    if (lines_.empty()) return;
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    std::ofstream out(file_, std::ios::binary | std::ios::app);
    if (out) {
        for (const auto& line : lines_)
            out << line << '\n';
        out.flush();
    }
    if (!out) {
        Log::Warn("analytics: cannot append to {}; keeping {} events for the next flush",
                  file_.string(), lines_.size());
        return;
    }
    lines_.clear();
    dropped_ = 0;
}

}  // namespace ab
