/*
 * Starts the desktop's opener as a child process and keeps its pid until it is seen to finish.
 * Each OpenURL call first reaps earlier children, then checks the address, spawns the program and
 * records the new pid. The program name and the pid list are function-local statics without a
 * lock.
 */
#include "platform/device/Application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/core/Log.h"

extern char** environ;

// Opening a web address on the desktop: the desktop's opener program, started without a shell.
namespace ab {
namespace {

std::string& Opener() {
    static std::string program(Application::kDefaultOpener);
    return program;
}

// Openers started and not yet seen to finish.
std::vector<pid_t>& Running() {
    static std::vector<pid_t> pids;
    return pids;
}

void ReapFinished() {
    auto& pids = Running();
    pids.erase(std::remove_if(pids.begin(), pids.end(),
                              [](pid_t pid) {
                                  // With WNOHANG, waitpid returns 0 while the child still runs,
                                  // which keeps the pid. The pid itself (finished) or -1 (nothing
                                  // left to wait for) drops it.
                                  int status = 0;
                                  return waitpid(pid, &status, WNOHANG) != 0;
                              }),
               pids.end());
}

}  // namespace

void Application::SetOpener(std::string program) {
    Opener() = program.empty() ? std::string(kDefaultOpener) : std::move(program);
}

Application::OpenResult Application::OpenURL(std::string_view address) {
    ReapFinished();
    if (!IsWebAddress(address)) {
        Log::Warn("not opening \"{}\": only http and https addresses are opened",
                  std::string(address));
        return OpenResult::Refused;
    }
    // argv needs writable, zero-terminated strings, which a string_view does not promise, hence
    // the local copies.
    std::string program = Opener();
    std::string argument(address);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so strerror takes it rather than errno.
    if (error != 0) {
        Log::Warn("cannot open {}: {} could not start ({})", argument, program,
                  std::strerror(error));
        return OpenResult::NoOpener;
    }
    Running().push_back(pid);
    Log::Info("opening {} with {}", argument, program);
    return OpenResult::Opened;
}

}  // namespace ab
