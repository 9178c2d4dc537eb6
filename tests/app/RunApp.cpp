/*
 * Starts the program under test as a child process, waits for it to end and returns its exit code
 * with everything it wrote. Output goes through two temporary files instead of pipes, so a child
 * that writes a lot to both streams cannot block on a full pipe while the parent waits.
 */
#include "RunApp.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

namespace ab::test {
namespace {
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

AppRun RunApp(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv) {
    char outTmpl[] = "/tmp/ab-app-out-XXXXXX";
    char errTmpl[] = "/tmp/ab-app-err-XXXXXX";
    const int outFd = mkstemp(outTmpl);
    const int errFd = mkstemp(errTmpl);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    posix_spawn_file_actions_adddup2(&actions, errFd, 2);

    std::vector<std::string> argStore{AB_APP_BINARY};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers refer into argStore's strings, so the vector has to be complete by now: a later
    // insertion could move them.
    for (auto& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStore;
    for (char** e = environ; *e; ++e) envStore.emplace_back(*e);
    envStore.insert(envStore.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> envp;
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);

    AppRun run;
    pid_t pid = 0;
    if (posix_spawn(&pid, AB_APP_BINARY, &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A child ended by a signal is reported as a shell would, so signal 9 gives 137.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(outFd);
    close(errFd);
    run.out = Slurp(outTmpl);
    run.err = Slurp(errTmpl);
    unlink(outTmpl);
    unlink(errTmpl);
    return run;
}

}  // namespace ab::test
