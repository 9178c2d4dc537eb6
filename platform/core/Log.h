#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace ab {

enum class LogLevel { Trace, Debug, Info, Warning, Error, Off };

// The engine log: levels, stderr always, a file when asked (`--log-file`). Messages are plain
// text formatted with fmt ("{}" placeholders). A test can watch every message through a listener.
// Any thread may write; lines and listener calls never interleave.
class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    // Reconfigures the process log. Returns false (and keeps logging to stderr) when the file
    // cannot be opened; `error` then says why.
    static bool Configure(LogLevel level, const std::optional<std::string>& filePath,
                          std::string* error = nullptr);
    static void SetLevel(LogLevel level);
    static LogLevel Level();
    static std::optional<LogLevel> ParseLevel(std::string_view name);  // "trace".."off"

    // Every message at or above the level also reaches the listener; nullptr removes it.
    static void SetListener(Listener listener);

    static void Write(LogLevel level, std::string_view message);
    // True when a message at `level` reaches the sink or a listener: the helpers below format
    // only then, so a silenced debug line costs no allocation.
    static bool Wants(LogLevel level);

    template <typename... Args>
    static void Debug(fmt::format_string<Args...> f, Args&&... args) {
        if (Wants(LogLevel::Debug))
            Write(LogLevel::Debug, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        if (Wants(LogLevel::Info))
            Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warn(fmt::format_string<Args...> f, Args&&... args) {
        if (Wants(LogLevel::Warning))
            Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        if (Wants(LogLevel::Error))
            Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }
};

// Collects log messages for the lifetime of a test scope.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Entry {
        LogLevel level;
        std::string message;
    };
    const std::vector<Entry>& entries() const { return entries_; }
    bool Contains(std::string_view text) const;
    int Count(LogLevel level) const;

private:
    std::vector<Entry> entries_;
    LogLevel previous_;
};

}  // namespace ab
