#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ab {

// Runs programs as child processes, at most `jobs` at a time, each in this process's
// environment with its own pipes for stdout and stderr (no shell is involved). What a child
// prints to stdout is collected whole; stderr is handed over line by line as it arrives (a
// child's progress), and its last lines are kept for the error message of a child that fails.
//
//     ChildProcessPool pool(8);
//     pool.onLine = [](size_t job, const std::string& line) { ... };
//     const std::vector<ChildProcessPool::Result> results = pool.Run(commands);
//
// Results come back in the order of the commands, whatever order the children end in.
class ChildProcessPool {
public:
    static constexpr size_t kKeptErrorLines = 8;

    struct Result {
        int exitCode = -1;  // 128 + the signal when a signal ended it; -1 when it never started
        std::string out;
        std::string errorTail;  // the last kKeptErrorLines lines of stderr
    };

    explicit ChildProcessPool(int jobs) : jobs_(jobs < 1 ? 1 : jobs) {}

    // Called on this thread for every line a child writes to stderr (without its newline).
    std::function<void(size_t job, const std::string& line)> onLine;
    // Called as each child ends.
    std::function<void(size_t job, const Result& result)> onDone;

    // Each command is a program and its arguments. Blocks until every child has ended.
    std::vector<Result> Run(const std::vector<std::vector<std::string>>& commands);

    // The running program's own file, to start copies of it.
    static std::string SelfPath();

private:
    int jobs_;
};

}  // namespace ab
