#pragma once

#include <cstdint>
#include <string_view>

namespace ab {

// What one day of the daily-reward cycle gives.
enum class DailyReward : std::int32_t { Coins = 0, Character = 1, Weapon = 2 };

constexpr std::string_view EnumName(DailyReward r) {
    switch (r) {
        case DailyReward::Coins:
            return "Coins";
        case DailyReward::Character:
            return "Character";
        case DailyReward::Weapon:
            return "Weapon";
    }
    return "";
}

}  // namespace ab
