/*
 * Runs a program to its end and returns its exit code with what it wrote to standard output and
 * standard error. Environment and arguments are first built as strings, then as null-terminated
 * pointer arrays for posix_spawn; the output goes through two temporary files, read back and
 * removed once the child has been waited for.
 */
#include "ChildProcess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace ab::test {
namespace {

std::string SlurpAndRemove(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    unlink(path);
    return s.str();
}

}  // namespace

ChildRun RunChild(const std::string& program, const std::vector<std::string>& args,
                  const std::vector<std::pair<std::string, std::string>>& env) {
    std::vector<std::string> envStore;
    // A variable named in `env` is dropped from the inherited copy even when its new value is
    // empty. With {"DISPLAY", ""} the parent's DISPLAY=:0 is skipped here and the next loop adds
    // nothing, so the child sees it unset.
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const auto& [key, value] : env)
            replaced = replaced || key == name;
        if (!replaced) envStore.push_back(entry);
    }
    for (const auto& [key, value] : env)
        if (!value.empty()) envStore.push_back(key + "=" + value);
    // These pointers refer into envStore's strings, so envStore must not grow from here on: a
    // reallocation would leave them dangling. The same holds for argv and argStore.
    std::vector<char*> envp;
    for (std::string& e : envStore)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> argStore{program};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argStore)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    // Files take any amount of output without a reader, so the child can't block on a full pipe
    // while waitpid waits for it.
    char outPath[] = "/tmp/ab-child-out-XXXXXX";
    char errPath[] = "/tmp/ab-child-err-XXXXXX";
    const int outFd = mkstemp(outPath);
    const int errFd = mkstemp(errPath);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    posix_spawn_file_actions_adddup2(&actions, errFd, 2);
    ChildRun run;
    pid_t pid = 0;
    // When the spawn fails, exitCode keeps its -1 and both texts come back empty.
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(outFd);
    close(errFd);
    run.out = SlurpAndRemove(outPath);
    run.err = SlurpAndRemove(errPath);
    return run;
}

}  // namespace ab::test
