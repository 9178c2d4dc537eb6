// The analytics log reader over any bytes: every line is read or skipped (never more events
// and skipped lines than lines), skipped lines come in file order, no line longer than the
// reader's limit is taken as an event, and every event it reads writes out as the service would
// write it and reads back as the very same event at the same time.
#include <cstdio>

#include "FuzzSupport.h"
#include "platform/outside/AnalyticsLogReader.h"
#include "platform/outside/DesktopAnalyticsService.h"

AB_FUZZ_QUIET_LOG

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Reader = ab::AnalyticsLogReader;
    std::FILE* in = size > 0 ? fmemopen(const_cast<std::uint8_t*>(data), size, "rb") : nullptr;
    if (!in) return 0;
    std::int64_t lines = 1;
    for (std::size_t i = 0; i < size; ++i)
        lines += data[i] == '\n';
    std::int64_t events = 0, skipped = 0, lastSkipped = 0;
    const std::string error = Reader::Scan(
        in,
        [&](Reader::Entry&& e) {
            ++events;
            ab::fuzz::Check(e.line.size() <= Reader::kMaxLineBytes, "no overlong line is an event");
            Reader::Entry again;
            ab::fuzz::Check(
                Reader::ParseLine(ab::DesktopAnalyticsService::ToJsonLine(e.event, e.unixTime),
                                  again),
                "a read event writes out as a line the reader takes");
            ab::fuzz::Check(again.event == e.event && again.unixTime == e.unixTime,
                            "a read event writes back the same");
        },
        [&](Reader::SkippedLine&& s) {
            ++skipped;
            ab::fuzz::Check(s.number > lastSkipped && s.number <= lines,
                            "skipped lines are numbered in file order");
            ab::fuzz::Check(!s.reason.empty(), "a skipped line says why");
            lastSkipped = s.number;
        });
    std::fclose(in);
    ab::fuzz::Check(error.empty(), "memory reads to the end");
    ab::fuzz::Check(events + skipped <= lines, "no more events and skipped lines than lines");
    return 0;
}
