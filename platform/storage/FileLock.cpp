/*
 * Polls a non-blocking flock until it succeeds, fails for good or runs out of time; the descriptor
 * then passes to the returned object, whose destructor closes it.
 */
#include "platform/storage/FileLock.h"

#if !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#endif

namespace ab {

std::unique_ptr<FileLock> FileLock::Take(const std::filesystem::path& file, int waitMs,
                                         std::string& error) {
#if defined(__EMSCRIPTEN__)
    (void)file;
    (void)waitMs;
    (void)error;
    return std::unique_ptr<FileLock>(new FileLock(-1));
#else
    // Without O_CLOEXEC a program started by exec would inherit the descriptor and could keep the
    // lock held after this object is gone.
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot make the lock file " + file.string() + " (" + std::strerror(errno) + ")";
        return nullptr;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // The time is checked only after a failed try, so a waitMs of 0 still makes one attempt.
        if ((errno != EWOULDBLOCK && errno != EINTR) || Clock::now() >= deadline) {
            // Read errno before close, which may overwrite it.
            error = errno == EWOULDBLOCK ? "another running copy of the game holds it"
                                         : std::string(std::strerror(errno));
            close(fd);
            return nullptr;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::unique_ptr<FileLock>(new FileLock(fd));
#endif
}

FileLock::~FileLock() {
#if !defined(__EMSCRIPTEN__)
    if (fd_ >= 0) close(fd_);  // closing releases the lock
#endif
}

}  // namespace ab
