// arena-brawl analytics: what the game reported to the analytics service, read back from the
// JSON-lines file beside the profile, oldest first and newest last.
#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include "app/AppContext.h"
#include "app/CommandRegistry.h"
#include "platform/core/Clock.h"
#include "platform/outside/AnalyticsLogReader.h"

namespace ab {
namespace {

struct Options {
    std::optional<int> tail;
    std::optional<std::string> event;
    bool json = false;
};

std::string ValueText(const AnalyticsEvent::Value& v) {
    if (const auto* text = std::get_if<std::string>(&v)) return "\"" + *text + "\"";
    if (const auto* i32 = std::get_if<std::int32_t>(&v)) return std::to_string(*i32);
    return std::to_string(std::get<std::int64_t>(v));
}

// "2026-01-01 09:00:00Z  soft_currency  category="reward" item_id="ads_watch" value=300 …"
std::string Row(const AnalyticsLogReader::Entry& e) {
    std::string iso = UtcFromUnix(e.unixTime).ToIsoString();
    iso[10] = ' ';
    std::string row = iso + "Z  " + e.event.name();
    for (const auto& p : e.event.parameters())
        row += "  " + p.key + "=" + ValueText(p.value);
    return row;
}

// Each skipped line by file and number, so it can be found and mended; a long torn tail is
// cut after kMaxSkippedShown lines with the count of the rest.
void ReportSkipped(const std::filesystem::path& file,
                   const std::vector<AnalyticsLogReader::SkippedLine>& skipped) {
    constexpr size_t kMaxSkippedShown = 10;
    for (size_t i = 0; i < skipped.size() && i < kMaxSkippedShown; ++i)
        std::cerr << "arena-brawl: " << file.string() << ":" << skipped[i].number
                  << ": skipped an unreadable line (" << skipped[i].reason << ")\n";
    if (skipped.size() > kMaxSkippedShown)
        std::cerr << "arena-brawl: " << file.string() << ": " << skipped.size() - kMaxSkippedShown
                  << " more unreadable lines skipped\n";
}

void Run(AppContext& ctx, const Options& o) {
    const auto file = ctx.AnalyticsPath();
    const AnalyticsLogReader::Result read = AnalyticsLogReader::Read(file);
    if (!read.found) {
        if (!o.json) std::cout << "No analytics events recorded yet (" << file.string() << ")\n";
        return;
    }
    std::vector<const AnalyticsLogReader::Entry*> shown;
    for (const auto& e : read.entries)
        if (!o.event || e.event.name() == *o.event) shown.push_back(&e);
    if (o.tail && shown.size() > static_cast<size_t>(*o.tail))
        shown.erase(shown.begin(), shown.end() - *o.tail);
    for (const auto* e : shown)
        std::cout << (o.json ? e->line : Row(*e)) << "\n";
    ReportSkipped(file, read.skipped);
}

const CommandRegistrar kAnalytics{
    {"analytics", "Print the analytics events the game reported, newest last",
     [](CLI::App& cmd, AppContext& ctx) {
         auto o = std::make_shared<Options>();
         cmd.add_option("--tail", o->tail, "Only the last N events (after --event)")
             ->check(CLI::NonNegativeNumber);
         cmd.add_option("--event", o->event, "Only events with this name");
         cmd.add_flag("--json", o->json, "Print the stored JSON lines, one event per line");
         cmd.callback([&ctx, o] { Run(ctx, *o); });
     }}};

}  // namespace
}  // namespace ab
