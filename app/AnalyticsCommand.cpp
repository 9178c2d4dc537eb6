// arena-brawl analytics: what the game reported to the analytics service, read back from the
// JSON-lines file beside the profile, oldest first and newest last.
#include <CLI/CLI.hpp>

#include <deque>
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

// The most events --tail keeps (they are held in memory until the log has been read).
constexpr int kMaxTail = 1000000;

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
class SkippedLines {
public:
    static constexpr size_t kMaxSkippedShown = 10;

    void Add(AnalyticsLogReader::SkippedLine&& line) {
        if (shown_.size() < kMaxSkippedShown)
            shown_.push_back(std::move(line));
        else
            ++more_;
    }
    void Report(const std::filesystem::path& file) const {
        for (const auto& s : shown_)
            std::cerr << "arena-brawl: " << file.string() << ":" << s.number
                      << ": skipped an unreadable line (" << s.reason << ")\n";
        if (more_ > 0)
            std::cerr << "arena-brawl: " << file.string() << ": " << more_
                      << " more unreadable lines skipped\n";
    }

private:
    std::vector<AnalyticsLogReader::SkippedLine> shown_;
    std::int64_t more_ = 0;
};

void Run(AppContext& ctx, const Options& o) {
    const auto file = ctx.AnalyticsPath();
    // The log is read as a stream: every event is printed as it is read, or with --tail only
    // the last N are kept, so any size of log reads in little memory.
    std::deque<AnalyticsLogReader::Entry> last;
    SkippedLines skipped;
    const auto print = [&o](const AnalyticsLogReader::Entry& e) {
        std::cout << (o.json ? e.line : Row(e)) << "\n";
    };
    const auto entry = [&](AnalyticsLogReader::Entry&& e) {
        if (o.event && e.event.name() != *o.event) return;
        if (!o.tail) {
            print(e);
            return;
        }
        if (*o.tail == 0) return;
        if (last.size() == static_cast<size_t>(*o.tail)) last.pop_front();
        last.push_back(std::move(e));
    };
    const AnalyticsLogReader::Status status = AnalyticsLogReader::Scan(
        file, entry, [&](AnalyticsLogReader::SkippedLine&& s) { skipped.Add(std::move(s)); });
    if (!status.found) {
        if (!o.json) std::cout << "No analytics events recorded yet (" << file.string() << ")\n";
        return;
    }
    for (const AnalyticsLogReader::Entry& e : last)
        print(e);
    skipped.Report(file);
    if (!status.error.empty())
        throw AppError("cannot read the analytics log " + file.string() + ": " + status.error);
}

const CommandRegistrar kAnalytics{
    {"analytics", "Print the analytics events the game reported, newest last",
     [](CLI::App& cmd, AppContext& ctx) {
         auto o = std::make_shared<Options>();
         cmd.add_option("--tail", o->tail, "Only the last N events (after --event), 0 to 1000000")
             ->check(CLI::Range(0, kMaxTail));
         cmd.add_option("--event", o->event, "Only events with this name");
         cmd.add_flag("--json", o->json, "Print the stored JSON lines, one event per line");
         cmd.callback([&ctx, o] { Run(ctx, *o); });
     }}};

}  // namespace
}  // namespace ab
