/*
 * Resolves the content and player folders from environment variables, a process-wide override and
 * the location of the executable. ContentDir takes the first source that yields a path and chooses
 * anew on each call, while the installed folder is looked up once and remembered. Paths are only
 * returned here; no folder is created.
 */
#include "platform/core/Paths.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <system_error>

#ifndef AB_DEFAULT_DATA_DIR
#define AB_DEFAULT_DATA_DIR "data"
#endif
#ifndef AB_DATA_FROM_BIN
#define AB_DATA_FROM_BIN "../share/arena-brawl/data"
#endif

namespace ab {
namespace {
std::filesystem::path& OverrideDir() {
    static std::filesystem::path dir;
    return dir;
}
}  // namespace

std::filesystem::path Paths::ExecutableDir() {
    char buffer[PATH_MAX];
    // readlink writes no terminator, so the returned length marks the end of the path.
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return {};
    return std::filesystem::path(std::string(buffer, static_cast<size_t>(n))).parent_path();
}

std::filesystem::path Paths::InstalledContentDir() {
    static const std::filesystem::path dir = [] {
        const std::filesystem::path exe = ExecutableDir();
        if (exe.empty()) return std::filesystem::path{};
        std::error_code ec;
        // From /opt/game/bin the default suffix gives /opt/game/share/arena-brawl/data.
        const std::filesystem::path data = (exe / AB_DATA_FROM_BIN).lexically_normal();
        // The error_code overload turns a failed check into false instead of an exception.
        return std::filesystem::is_directory(data, ec) ? data : std::filesystem::path{};
    }();
    return dir;
}

std::filesystem::path Paths::ContentDir() {
    if (const char* env = std::getenv("AB_DATA_DIR"); env && *env) return env;
    if (!OverrideDir().empty()) return OverrideDir();
    if (const std::filesystem::path installed = InstalledContentDir(); !installed.empty())
        return installed;
    return AB_DEFAULT_DATA_DIR;
}

// An empty path clears the override.
void Paths::SetContentDir(std::filesystem::path dir) {
    OverrideDir() = std::move(dir);
}

std::filesystem::path Paths::UserDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "arena-brawl";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "arena-brawl";
    return std::filesystem::path(".") / "arena-brawl-data";
}

}  // namespace ab
