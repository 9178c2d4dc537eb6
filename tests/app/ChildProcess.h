#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ab::test {

// How a child program ended and what it printed.
struct ChildRun {
    int exitCode = -1;  // 128 + signal when killed
    std::string out;
    std::string err;
};

// Runs `program` with `args` (no shell) in this process's environment changed by `env`: each
// pair sets a variable, or removes it when the value is empty ("DISPLAY", "" unsets DISPLAY).
ChildRun RunChild(const std::string& program, const std::vector<std::string>& args,
                  const std::vector<std::pair<std::string, std::string>>& env = {});

}  // namespace ab::test
