#pragma once

#include <cstdint>
#include <string_view>

namespace ab {

// How the player comes to own a catalogue item.
//   Rank        — unlocked at the item's rank, then opened for its price in coins;
//   DailyReward — granted by the daily-reward cycle, never sold;
//   Included, IncludedSet — owned from the first launch.
enum class ItemSource : std::int32_t { Rank = 0, DailyReward = 1, Included = 2, IncludedSet = 3 };

inline constexpr int kItemSourceCount = 4;

constexpr std::string_view EnumName(ItemSource s) {
    switch (s) {
        case ItemSource::Rank:
            return "Rank";
        case ItemSource::DailyReward:
            return "DailyReward";
        case ItemSource::Included:
            return "Included";
        case ItemSource::IncludedSet:
            return "IncludedSet";
    }
    return "";
}

constexpr bool IsValidItemSource(std::int64_t v) {
    return v >= 0 && v < kItemSourceCount;
}

}  // namespace ab
