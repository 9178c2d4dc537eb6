// The browser's page keeps no CPU clock of its own threads: frames are timed by the wall.
#include "platform/core/ProcessClock.h"

namespace ab {

std::optional<double> ProcessCpuMilliseconds() {
    return std::nullopt;
}

}  // namespace ab
