#include "platform/core/Paths.h"

#include <cstdlib>

#ifndef AB_DEFAULT_DATA_DIR
#define AB_DEFAULT_DATA_DIR "data"
#endif

namespace ab {
namespace {
std::filesystem::path& OverrideDir() {
    static std::filesystem::path dir;
    return dir;
}
}  // namespace

std::filesystem::path Paths::ContentDir() {
    if (const char* env = std::getenv("AB_DATA_DIR"); env && *env) return env;
    if (!OverrideDir().empty()) return OverrideDir();
    return AB_DEFAULT_DATA_DIR;
}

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
