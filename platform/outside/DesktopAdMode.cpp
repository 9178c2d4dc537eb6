/*
 * Maps ad modes to their command-line words and back through one shared table, so both directions
 * agree as long as each mode has one row.
 */
#include "platform/outside/DesktopAdMode.h"

#include <array>
#include <utility>

namespace ab {
namespace {

constexpr std::array<std::pair<DesktopAdMode, std::string_view>, 4> kModeNames{{
    {DesktopAdMode::Fill, "fill"},
    {DesktopAdMode::None, "none"},
    {DesktopAdMode::Flaky, "flaky"},
    {DesktopAdMode::Instant, "instant"},
}};

}  // namespace

std::string_view DesktopAdModeName(DesktopAdMode mode) {
    for (const auto& [m, name] : kModeNames)
        if (m == mode) return name;
    return "";
}

// The match is exact and case-sensitive: "Fill" gives nullopt.
std::optional<DesktopAdMode> ParseDesktopAdMode(std::string_view text) {
    for (const auto& [m, name] : kModeNames)
        if (name == text) return m;
    return std::nullopt;
}

}  // namespace ab
