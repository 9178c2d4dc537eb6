#pragma once

#include <cstdint>
#include <string_view>

namespace ab {

// How rare a catalogue item is. Stored as its number everywhere, persisted JSON included.
enum class Quality : std::int32_t { Common = 0, Rare = 1, Epic = 2, Legend = 3 };

inline constexpr int kQualityCount = 4;

// The enumeration name, as "{0:G}" writes it into analytics identifiers ("Epic_Katana").
constexpr std::string_view EnumName(Quality q) {
    switch (q) {
        case Quality::Common:
            return "Common";
        case Quality::Rare:
            return "Rare";
        case Quality::Epic:
            return "Epic";
        case Quality::Legend:
            return "Legend";
    }
    return "";
}

constexpr bool IsValidQuality(std::int64_t v) {
    return v >= 0 && v < kQualityCount;
}

}  // namespace ab
