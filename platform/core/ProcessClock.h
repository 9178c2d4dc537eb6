#pragma once

#include <optional>

namespace ab {

// The CPU time the process has used so far over all its threads, in milliseconds: what a frame
// really cost where other threads do part of its work (a software rasteriser's). None where the
// platform keeps no such clock (the browser: ProcessClockWeb.cpp).
std::optional<double> ProcessCpuMilliseconds();

}  // namespace ab
