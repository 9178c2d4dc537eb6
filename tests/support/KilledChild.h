#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace ab::test {

// How a child killed by RunKilled ended and what it had reported.
struct KilledRun {
    bool killed = false;    // ended by the SIGKILL (not by exiting on its own)
    int exitCode = -1;      // when it exited on its own (a failure inside `work`)
    std::vector<int> acks;  // every value it reported, in order
};

// Reports one step of the child's work to the parent: false when the parent is gone.
inline bool Ack(int fd, int value) {
    return write(fd, &value, sizeof value) == static_cast<ssize_t>(sizeof value);
}

// Runs `work` in a forked child that reports its steps with Ack(fd, value) and never returns
// by itself (it _exits with a code of its own on a failure); once it has reported
// `acksBeforeKill` steps and `delayMicros` more have passed, the parent kills it with SIGKILL
// and collects everything it reported. For tests that a crash at an arbitrary moment loses
// nothing that was acknowledged and leaves nothing half done.
inline KilledRun RunKilled(const std::function<void(int fd)>& work, int acksBeforeKill,
                           unsigned delayMicros = 0) {
    KilledRun run;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return run;
    const pid_t child = fork();
    if (child < 0) return run;
    if (child == 0) {
        close(pipeFds[0]);
        work(pipeFds[1]);
        _exit(0);
    }
    close(pipeFds[1]);
    int value = 0;
    while (static_cast<int>(run.acks.size()) < acksBeforeKill &&
           read(pipeFds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value))
        run.acks.push_back(value);
    if (delayMicros > 0) usleep(delayMicros);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    while (read(pipeFds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value))
        run.acks.push_back(value);
    close(pipeFds[0]);
    run.killed = WIFSIGNALED(status);
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    return run;
}

}  // namespace ab::test
