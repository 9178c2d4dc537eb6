#pragma once

#include <string_view>

#include "app/MenuScreenshot.h"

namespace ab {

class AppContext;

// The ad wrapper's screens for `arena-brawl screenshot --screen`, shown over the menu:
//   consent  the consent panel of a first launch
//   ad       the desktop ad service's rewarded "video" card, asked for through a waiting panel
//   adwait   the waiting panel of a rewarded request that no video answers (ads "none")
// The profile bound by the caller is a copy; "first_launch" is set in it as the screen needs.
class AdsScreenshot {
public:
    static constexpr const char* kScreens[] = {"consent", "ad", "adwait"};

    static bool IsAdScreen(std::string_view screen);
    // What MenuScreenshot adds for `screen`, over the world's own outside services.
    static MenuScreenshot::Dressing Dressing(const AppContext& ctx, std::string_view screen);
    // The desktop ad service's mode the world runs for `screen`.
    static DesktopAdMode AdMode(std::string_view screen);
};

}  // namespace ab
