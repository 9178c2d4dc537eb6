#pragma once

#include <optional>
#include <string_view>

namespace ab {

// How the desktop ad service behaves (`--ads MODE`):
//   Fill     every load succeeds; a shown ad is a card on the screen until the player closes it
//   None     no ad ever loads (every load ends in "no fill")
//   Flaky    loads and displays fail at random (from the shared generator, so seeded runs
//            repeat); what does show is a card as in Fill
//   Instant  every load succeeds; a shown ad closes at once, a rewarded one with its reward
enum class DesktopAdMode { Fill, None, Flaky, Instant };
std::string_view DesktopAdModeName(DesktopAdMode mode);
// "fill", "none", "flaky", "instant"; none for anything else.
std::optional<DesktopAdMode> ParseDesktopAdMode(std::string_view text);

}  // namespace ab
