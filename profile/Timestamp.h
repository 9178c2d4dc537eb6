#pragma once

#include <cstdint>

namespace ab {

struct Timestamp {
    // Whole seconds since 1970-01-01T00:00:00Z from Clock::Current(), truncated toward zero
    // and narrowed to 32 bits (saturating outside the range).
    static std::int32_t Seconds();
};

}  // namespace ab
