/*
 * Clamps the clock's 64-bit seconds before the cast, so times past 2147483647 stay there instead
 * of wrapping negative.
 */
#include "profile/Timestamp.h"

#include <algorithm>
#include <limits>

#include "platform/core/Clock.h"

namespace ab {

std::int32_t Timestamp::Seconds() {
    const std::int64_t s = Clock::Current().UnixSeconds();
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        s, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace ab
