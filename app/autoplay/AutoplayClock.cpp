/*
 * Adds start, skipped days and game time cut to whole seconds; local time adds the offset.
 */
#include "app/autoplay/AutoplayClock.h"

#include "platform/core/Time.h"

namespace ab {

std::int64_t AutoplayClock::UnixSeconds() const {
    return start_ + skipped_ + static_cast<std::int64_t>(Time::timeAsDouble());
}

DateTime AutoplayClock::LocalNow() const {
    return UtcFromUnix(UnixSeconds() + offset_);
}

}  // namespace ab
