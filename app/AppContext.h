#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/outside/DesktopAdMode.h"

namespace ab {

class KeyValueStore;

// A failure the program reports on stderr before exiting with `exitCode`.
class AppError : public std::runtime_error {
public:
    explicit AppError(const std::string& message, int exitCode = 1)
        : std::runtime_error(message), exitCode_(exitCode) {}
    int exitCode() const { return exitCode_; }

private:
    int exitCode_;
};

// Options every mode understands.
struct GlobalOptions {
    std::optional<std::uint64_t> seed;
    std::optional<std::string> profile;
    std::string logLevel = "info";
    std::optional<std::string> logFile;
    std::optional<std::string> language;
    std::optional<std::string> ads;  // the desktop ad service's mode: fill, none, flaky, instant
    bool fromReminder = false;       // launched from a reminder notification
    std::optional<std::string> safeArea;  // "L,T,R,B" pixels cut from the window's edges
    std::optional<int> msaa;              // window anti-aliasing samples; none: by the renderer
    std::optional<int> threads;           // the crowd's worker threads; none: the machine's
    std::optional<float> renderScale;     // the 3D scene's size against the window's; none: auto
    std::optional<std::string> record;  // a replay file of the battles played (game, sim, autoplay)
};

// What the commands share: the parsed global options and the profile store, opened on first use.
class AppContext {
public:
    GlobalOptions options;
    int exitCode = 0;
    // When the program started (the context is made first thing in main): start-up times.
    const std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();

    AppContext();
    ~AppContext();

    // The file the profile lives in: --profile, else the user's data directory.
    std::filesystem::path ProfilePath() const;
    // Opens the profile store once; throws AppError naming the file when it cannot.
    KeyValueStore& Store();
    // For commands that only read: the profile opened for reading alone when it exists but may
    // not be written (a read-only file or folder), else Store().
    const KeyValueStore& ReadableStore();
    std::shared_ptr<KeyValueStore> SharedStore();
    bool storeOpen() const { return store_ != nullptr; }

    // analytics.jsonl beside the profile file.
    std::filesystem::path AnalyticsPath() const;
    // How the desktop ad service behaves: --ads, else the deployment setting, else fill in a
    // window and instant headless.
    DesktopAdMode AdMode(bool window) const;

private:
    std::shared_ptr<KeyValueStore> store_;
    std::shared_ptr<KeyValueStore> readOnly_;
};

}  // namespace ab
