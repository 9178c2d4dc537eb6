#include "platform/outside/AnalyticsLogReader.h"

#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>

namespace ab {
namespace {

bool FitsInt32(const nlohmann::json& n) {
    if (n.is_number_unsigned()) return n.get<std::uint64_t>() <= INT32_MAX;
    const std::int64_t v = n.get<std::int64_t>();
    return v >= INT32_MIN && v <= INT32_MAX;
}

}  // namespace

bool AnalyticsLogReader::ParseLine(const std::string& line, Entry& out) {
    const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (!j.is_object()) return false;
    const auto name = j.find("event");
    const auto time = j.find("unix_time");
    const auto params = j.find("parameters");
    if (name == j.end() || !name->is_string() || time == j.end() || !time->is_number_integer() ||
        params == j.end() || !params->is_array())
        return false;
    AnalyticsEvent event(name->get<std::string>());
    for (const nlohmann::json& p : *params) {
        if (!p.is_object() || !p.contains("key") || !p["key"].is_string()) return false;
        const std::string key = p["key"].get<std::string>();
        if (p.contains("text") && p["text"].is_string())
            event.Add(key, p["text"].get<std::string>());
        else if (p.contains("int32") && p["int32"].is_number_integer() && FitsInt32(p["int32"]))
            event.Add(key, p["int32"].get<std::int32_t>());
        else if (p.contains("int64") && p["int64"].is_number_integer())
            event.Add(key, p["int64"].get<std::int64_t>());
        else
            return false;
    }
    out.unixTime = time->get<std::int64_t>();
    out.event = std::move(event);
    out.line = line;
    return true;
}

AnalyticsLogReader::Result AnalyticsLogReader::Read(const std::filesystem::path& file) {
    Result result;
    std::ifstream in(file, std::ios::binary);
    if (!in) return result;
    result.found = true;
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        Entry e;
        if (ParseLine(line, e))
            result.entries.push_back(std::move(e));
        else
            ++result.skipped;
    }
    return result;
}

}  // namespace ab
