/*
 * Runs a list of commands as child processes and gathers their output on the calling thread. Run
 * repeats four steps: fill the free slots through Spawn, wait in poll, drain the readable pipes,
 * and finish the children whose two pipes have both ended. Only then is a child waited for, so
 * waitpid does not hold up the reading of a child that is still printing. Each Running carries its
 * job number, which puts its result in the right place.
 */
#include "app/balance/ChildProcessPool.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <filesystem>

extern char** environ;

namespace ab {
namespace {

struct Running {
    size_t job = 0;
    pid_t pid = -1;
    int out = -1, err = -1;  // our ends of the pipes; -1 once closed
    // Stderr text after the last newline, waiting for the rest of its line.
    std::string partialLine;
    std::deque<std::string> lastLines;
    ChildProcessPool::Result result;
};

bool Spawn(const std::vector<std::string>& command, Running& r) {
    int out[2], err[2];
    // Close-on-exec keeps these descriptors out of children started later. If one inherited a
    // write end, the pipe would not reach its end until that child had exited too. The copies made
    // by dup2 as 1 and 2 do not carry the flag, so they survive the exec.
    if (pipe2(out, O_CLOEXEC) != 0) return false;
    if (pipe2(err, O_CLOEXEC) != 0) {
        close(out[0]);
        close(out[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    // argv needs pointers to writable characters, hence the copy; `args` must not change once its
    // pointers are taken.
    std::vector<std::string> args = command;
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const int spawned =
        posix_spawn(&r.pid, args[0].c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must let go of its write ends, or its reads would never see the end of the
    // stream.
    close(out[1]);
    close(err[1]);
    if (spawned != 0) {
        close(out[0]);
        close(err[0]);
        r.result.errorTail = "cannot start " + args[0];
        return false;
    }
    r.out = out[0];
    r.err = err[0];
    return true;
}

void KeepLine(Running& r, std::string line,
              const std::function<void(size_t, const std::string&)>& onLine) {
    if (onLine) onLine(r.job, line);
    r.lastLines.push_back(std::move(line));
    while (r.lastLines.size() > ChildProcessPool::kKeptErrorLines)
        r.lastLines.pop_front();
}

// Reads what is there; false at the end of the stream.
bool Drain(int fd, std::string& into) {
    char buffer[4096];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
        into.append(buffer, static_cast<size_t>(n));
        return true;
    }
    // A read of 0 bytes is the end. An interrupted or empty read leaves the stream open for
    // another round, and other errors count as the end.
    return n < 0 && (errno == EINTR || errno == EAGAIN);
}

}  // namespace

std::string ChildProcessPool::SelfPath() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("arena-brawl") : self.string();
}

std::vector<ChildProcessPool::Result> ChildProcessPool::Run(
    const std::vector<std::vector<std::string>>& commands) {
    std::vector<Result> results(commands.size());
    std::vector<Running> running;
    size_t next = 0;
    const auto finish = [&](Running& r) {
        int status = 0;
        while (waitpid(r.pid, &status, 0) < 0 && errno == EINTR) {
        }
        // A child ended by signal 9 is reported as 137.
        r.result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        // A last line without a newline is still in partialLine and has to be handed over before
        // the tail is put together.
        if (!r.partialLine.empty()) KeepLine(r, std::move(r.partialLine), onLine);
        for (const std::string& line : r.lastLines)
            r.result.errorTail += line + "\n";
        results[r.job] = std::move(r.result);
        if (onDone) onDone(r.job, results[r.job]);
    };
    while (next < commands.size() || !running.empty()) {
        while (next < commands.size() && running.size() < static_cast<size_t>(jobs_)) {
            Running r;
            r.job = next++;
            // The empty test comes first because Spawn reads args[0]. A job that does not start is
            // reported at once and takes no slot.
            if (commands[r.job].empty() || !Spawn(commands[r.job], r)) {
                results[r.job] = std::move(r.result);
                if (onDone) onDone(r.job, results[r.job]);
                continue;
            }
            running.push_back(std::move(r));
        }
        std::vector<pollfd> fds;
        for (const Running& r : running) {
            if (r.out >= 0) fds.push_back({r.out, POLLIN, 0});
            if (r.err >= 0) fds.push_back({r.err, POLLIN, 0});
        }
        if (!fds.empty() && poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) break;
        for (const pollfd& p : fds) {
            // A pipe whose writer has gone may report only POLLHUP, and it must still be read to
            // find its end.
            if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
            for (Running& r : running) {
                if (p.fd == r.out) {
                    if (!Drain(r.out, r.result.out)) {
                        close(r.out);
                        r.out = -1;
                    }
                } else if (p.fd == r.err) {
                    std::string chunk;
                    const bool open = Drain(r.err, chunk);
                    r.partialLine += chunk;
                    // One chunk can complete several lines: "a\nb\nc" hands over a and b and
                    // leaves c waiting.
                    for (size_t at; (at = r.partialLine.find('\n')) != std::string::npos;) {
                        KeepLine(r, r.partialLine.substr(0, at), onLine);
                        r.partialLine.erase(0, at + 1);
                    }
                    if (!open) {
                        close(r.err);
                        r.err = -1;
                    }
                }
            }
        }
        for (auto it = running.begin(); it != running.end();) {
            if (it->out < 0 && it->err < 0) {
                finish(*it);
                it = running.erase(it);
            } else {
                ++it;
            }
        }
    }
    return results;
}

}  // namespace ab
