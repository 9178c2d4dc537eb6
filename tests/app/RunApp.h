#pragma once

#include <string>
#include <vector>

namespace ab::test {

struct AppRun {
    int exitCode = -1;
    std::string out;  // stdout
    std::string err;  // stderr
};

// Runs the built arena-brawl with the arguments (no shell involved) and collects its output.
AppRun RunApp(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {});

}  // namespace ab::test
