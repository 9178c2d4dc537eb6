/*
 * Reports progress in one of two ways, chosen once by whether the output is a terminal: a line
 * rewritten in place, or a new line for each tenth of the work. Done takes the running total, not
 * an increment, and Finish closes the terminal line.
 */
#include "app/balance/ProgressLine.h"

#include <unistd.h>

#include <cmath>

#include "platform/core/TextFormat.h"

namespace ab {
namespace {

constexpr auto kRewriteEvery = std::chrono::milliseconds(250);

}  // namespace

ProgressLine::ProgressLine(std::string what, long long total, bool quiet, std::FILE* to)
    : what_(std::move(what)),
      total_(total),
      quiet_(quiet),
      to_(to),
      terminal_(isatty(fileno(to)) != 0) {}

// Rounds before choosing the units, so 59.6 gives "1 min 0 s" and not "60 s".
std::string ProgressLine::Duration(double seconds) {
    const long long s = std::llround(std::max(0.0, seconds));
    if (s < 60) return TextFormat::F("{0} s", s);
    if (s < 3600) return TextFormat::F("{0} min {1} s", s / 60, s % 60);
    return TextFormat::F("{0} h {1} min", s / 3600, (s % 3600) / 60);
}

void ProgressLine::Done(long long count) {
    done_ = count;
    if (quiet_) return;
    const Clock::time_point now = Clock::now();
    if (terminal_) {
        // The last count is written however soon it comes.
        if (now - lastWrite_ < kRewriteEvery && done_ < total_) return;
        lastWrite_ = now;
        Write(false);
        return;
    }
    // 7 of 20 is tenth 3; an empty job counts as complete.
    const int tenth = total_ > 0 ? static_cast<int>(done_ * 10 / total_) : 10;
    if (tenth > lastTenth_) {
        lastTenth_ = tenth;
        Write(false);
    }
}

void ProgressLine::Write(bool final) {
    const double elapsed = std::chrono::duration<double>(Clock::now() - start_).count();
    const double rate = elapsed > 0 ? static_cast<double>(done_) / elapsed : 0;
    std::string line = TextFormat::F("balance: {0} of {1} {2}", done_, total_, what_);
    if (final) {
        line += ", " + Duration(elapsed);
    } else if (rate > 0) {
        line += TextFormat::F(", {0:F1} a second", rate);
        // With 20 of 100 done in 10 seconds, the rate is 2 and 40 s are left.
        if (done_ < total_)
            line += ", about " + Duration(static_cast<double>(total_ - done_) / rate) + " left";
    }
    if (terminal_)
        std::fprintf(to_, "\r%-78s", line.c_str());
    else
        std::fprintf(to_, "%s\n", line.c_str());
    std::fflush(to_);
}

void ProgressLine::Finish() {
    if (quiet_) return;
    if (terminal_) {
        Write(true);
        std::fprintf(to_, "\n");
        std::fflush(to_);
    }
}

}  // namespace ab
