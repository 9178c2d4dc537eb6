#pragma once

#include <chrono>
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

// The same for a program that runs until it is stopped (the windowed game): it is ended
// (SIGTERM, then SIGKILL if it lingers) once its stderr holds `awaited` or `timeout` has passed.
// `seen` tells whether the text came in time.
ChildRun RunChildUntil(const std::string& program, const std::vector<std::string>& args,
                       const std::vector<std::pair<std::string, std::string>>& env,
                       const std::string& awaited, std::chrono::milliseconds timeout, bool& seen);

}  // namespace ab::test
