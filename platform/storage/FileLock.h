#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace ab {

// An advisory lock on a file (flock), held while the object lives: the copies of the game that
// take the same lock do what it guards one at a time. The lock file is created when missing and
// left in place. Where there is only ever one copy of the game (the browser), taking it
// succeeds at once.
class FileLock {
public:
    // Waits at most `waitMs` for the lock on `file`; nullptr with `error` set when the lock file
    // cannot be made or another process held the lock all that time.
    static std::unique_ptr<FileLock> Take(const std::filesystem::path& file, int waitMs,
                                          std::string& error);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    explicit FileLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace ab
