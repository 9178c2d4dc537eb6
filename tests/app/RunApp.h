#pragma once

#include <string>
#include <vector>

#include "ChildProcess.h"

namespace ab::test {

using AppRun = ChildRun;

// Runs the built arena-brawl with the arguments (no shell involved) and collects its output.
inline AppRun RunApp(const std::vector<std::string>& args) {
    return RunChild(AB_APP_BINARY, args);
}

}  // namespace ab::test
