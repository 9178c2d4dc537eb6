#pragma once

#include <cstdint>
#include <string_view>

namespace ab {

// The kind of battle an arena scene runs. The menu (death match) or the league map (league)
// sets ArenaController::mode before the arena scene loads.
enum class Mode : std::int32_t { DeathMatch = 0, League = 1 };

constexpr std::string_view EnumName(Mode m) {
    switch (m) {
        case Mode::DeathMatch:
            return "DeathMatch";
        case Mode::League:
            return "League";
    }
    return "";
}

}  // namespace ab
