/*
 * Reads the POSIX CPU clock of the whole process, giving nullopt when the call fails.
 */
#include "platform/core/ProcessClock.h"

#include <ctime>

namespace ab {

std::optional<double> ProcessCpuMilliseconds() {
    timespec t{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t) != 0) return std::nullopt;
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace ab
