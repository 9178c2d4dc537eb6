#pragma once

#include <chrono>
#include <cstdio>
#include <string>

namespace ab {

// How far a long balance run has come, on stderr: what is done of the whole, the rate and the
// time left at that rate. On a terminal one line is rewritten in place (at most a few times a
// second); otherwise a line is written at every tenth of the way. Quiet writes nothing (the
// commands' --json).
class ProgressLine {
public:
    using Clock = std::chrono::steady_clock;

    // `what` names the units ("battles", "runs").
    ProgressLine(std::string what, long long total, bool quiet, std::FILE* to = stderr);

    void Done(long long count);  // `count` units done so far
    // Ends the line (on a terminal) with the total time.
    void Finish();

    // "about 3 min 20 s" of a number of seconds.
    static std::string Duration(double seconds);

private:
    void Write(bool final);

    std::string what_;
    long long total_;
    bool quiet_;
    std::FILE* to_;
    bool terminal_;
    Clock::time_point start_ = Clock::now();
    Clock::time_point lastWrite_{};
    long long done_ = 0;
    int lastTenth_ = 0;
};

}  // namespace ab
