/*
 * Keeps one process-wide log state and routes messages to an optional listener and to an spdlog
 * logger. The first access builds a stderr logger, so logging works before Configure, which swaps
 * in a new logger and may add a file. Filtering happens in Write against the stored level, not
 * inside spdlog. LogCapture borrows the same state for its lifetime: it installs a listener,
 * silences the sinks and puts the old level back at the end.
 */
#include "platform/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace ab {
namespace {

// One lock over the whole state: a worker thread may write a line while the main thread logs
// or reconfigures. Recursive, so a listener may log.
struct LogState {
    LogState()
        : logger(std::make_shared<spdlog::logger>(
              "arena-brawl", std::make_shared<spdlog::sinks::stderr_sink_mt>())) {
        logger->set_pattern("[%l] %v");
        // spdlog lets everything through; Write compares against `level` itself, so SetLevel takes
        // effect without touching the logger.
        logger->set_level(spdlog::level::trace);
    }
    std::recursive_mutex mutex;
    std::shared_ptr<spdlog::logger> logger;
    LogLevel level = LogLevel::Info;
    Log::Listener listener;
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel l) {
    switch (l) {
        case LogLevel::Trace:
            return spdlog::level::trace;
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
        case LogLevel::Off:
            return spdlog::level::off;
    }
    // Reached only by a value outside the enumeration.
    return spdlog::level::info;
}

}  // namespace

// Replaces the logger even when the file cannot be opened, then with stderr as its one sink. The
// listener stays in place.
bool Log::Configure(LogLevel level, const std::optional<std::string>& filePath,
                    std::string* error) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.level = level;
    std::vector<spdlog::sink_ptr> sinks{std::make_shared<spdlog::sinks::stderr_sink_mt>()};
    bool ok = true;
    if (filePath) {
        try {
            sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(*filePath));
        } catch (const spdlog::spdlog_ex& e) {
            ok = false;
            if (error) *error = e.what();
        }
    }
    s.logger = std::make_shared<spdlog::logger>("arena-brawl", sinks.begin(), sinks.end());
    s.logger->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    s.logger->set_level(spdlog::level::trace);
    // Lines below warning may wait in the file buffer; a warning or an error forces them out.
    s.logger->flush_on(spdlog::level::warn);
    return ok;
}

void Log::SetLevel(LogLevel level) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.level = level;
}
LogLevel Log::Level() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.level;
}

std::optional<LogLevel> Log::ParseLevel(std::string_view name) {
    if (name == "trace") return LogLevel::Trace;
    if (name == "debug") return LogLevel::Debug;
    if (name == "info") return LogLevel::Info;
    if (name == "warning" || name == "warn") return LogLevel::Warning;
    if (name == "error") return LogLevel::Error;
    if (name == "off") return LogLevel::Off;
    return std::nullopt;
}

void Log::SetListener(Listener listener) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.listener = std::move(listener);
}

bool Log::Wants(LogLevel level) {
    const LogState& s = State();
    return s.listener || (level >= s.level && level != LogLevel::Off);
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // The listener runs before the level check and under the lock, so it also hears lines the
    // sinks drop.
    if (s.listener) s.listener(level, message);
    if (level < s.level || level == LogLevel::Off) return;
    // The text goes in as an argument, so braces inside a message are not read as placeholders.
    s.logger->log(ToSpd(level), "{}", message);
}

LogCapture::LogCapture() : previous_(Log::Level()) {
    Log::SetListener([this](LogLevel l, std::string_view m) {
        entries_.push_back(Entry{l, std::string(m)});
    });
    Log::SetLevel(LogLevel::Off);  // keep test output quiet; the listener still hears everything
}

// The listener holds `this`, so it is detached before entries_ goes away.
LogCapture::~LogCapture() {
    Log::SetListener(nullptr);
    Log::SetLevel(previous_);
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& e : entries_)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& e : entries_)
        n += e.level == level;
    return n;
}

}  // namespace ab
