/*
 * Starts a program with posix_spawn, waits for it and hands back its exit code and what it
 * printed. The output goes to two temporary files rather than pipes, so a child that prints a lot
 * cannot block while the parent is just waiting for it. One entry point waits until the child ends
 * by itself; the other polls its stderr and stops it. Both read and delete the files once the
 * child has been reaped.
 */
#include "ChildProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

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

namespace {

// Starts `program` with its output going to two temporary files (named in `outPath` and
// `errPath`); 0 when it could not be started.
pid_t Spawn(const std::string& program, const std::vector<std::string>& args,
            const std::vector<std::pair<std::string, std::string>>& env, char* outPath,
            char* errPath) {
    // An inherited variable that `env` names is left out here and comes back below only with a
    // non-empty value, so a new value replaces the old entry instead of standing beside it.
    std::vector<std::string> envStore;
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
    std::vector<char*> envp;
    // The pointers are taken once envStore is complete: a later push_back could move the strings
    // and leave them dangling. posix_spawn needs the list to end in a null pointer.
    for (std::string& e : envStore)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> argStore{program};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argStore)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    // mkstemp writes the name it made over the XXXXXX in the caller's array, which is how the
    // caller knows what to read and delete.
    const int outFd = mkstemp(outPath);
    const int errFd = mkstemp(errPath);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    posix_spawn_file_actions_adddup2(&actions, errFd, 2);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
        pid = 0;
    posix_spawn_file_actions_destroy(&actions);
    close(outFd);
    close(errFd);
    return pid;
}

// Expects the status of a child that has ended: exit(3) gives 3, death by SIGKILL (9) gives 128 +
// 9 = 137.
int ExitCode(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string Slurp(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

ChildRun RunChild(const std::string& program, const std::vector<std::string>& args,
                  const std::vector<std::pair<std::string, std::string>>& env) {
    char outPath[] = "/tmp/ab-child-out-XXXXXX";
    char errPath[] = "/tmp/ab-child-err-XXXXXX";
    ChildRun run;
    if (const pid_t pid = Spawn(program, args, env, outPath, errPath)) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.exitCode = ExitCode(status);
    }
    // Also reached when the start failed, so the files are removed while exitCode keeps its -1.
    run.out = SlurpAndRemove(outPath);
    run.err = SlurpAndRemove(errPath);
    return run;
}

ChildRun RunChildUntil(const std::string& program, const std::vector<std::string>& args,
                       const std::vector<std::pair<std::string, std::string>>& env,
                       const std::string& awaited, std::chrono::milliseconds timeout, bool& seen) {
    using Clock = std::chrono::steady_clock;
    char outPath[] = "/tmp/ab-child-out-XXXXXX";
    char errPath[] = "/tmp/ab-child-err-XXXXXX";
    ChildRun run;
    seen = false;
    const pid_t pid = Spawn(program, args, env, outPath, errPath);
    if (pid) {
        int status = 0;
        bool ended = false;
        const Clock::time_point deadline = Clock::now() + timeout;
        while (!ended && !seen && Clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            // The whole file is read again on each poll, so text that arrived in pieces is still
            // found.
            seen = Slurp(errPath).find(awaited) != std::string::npos;
            // Success here reaps the child, after which its pid may be reused; `ended` keeps the
            // kill below from using it.
            ended = waitpid(pid, &status, WNOHANG) == pid;
        }
        if (!ended) {
            kill(pid, SIGTERM);
            const Clock::time_point grace = Clock::now() + std::chrono::seconds(5);
            while (!(ended = waitpid(pid, &status, WNOHANG) == pid) && Clock::now() < grace)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (!ended) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
            }
        }
        run.exitCode = ExitCode(status);
    }
    run.out = SlurpAndRemove(outPath);
    run.err = SlurpAndRemove(errPath);
    return run;
}

}  // namespace ab::test
