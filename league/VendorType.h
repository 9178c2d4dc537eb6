#pragma once

#include <cstdint>

namespace ab {

// What a bonus-island vendor offers for a rewarded video.
enum class VendorType : std::int32_t {
    Perk = 0,  // a bonus session perk
    Heal = 1,  // a full heal
};

}  // namespace ab
