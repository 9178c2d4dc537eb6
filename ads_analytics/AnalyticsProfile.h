#pragma once

#include <cstdint>

#include "ads_analytics/BattleEvents.h"

namespace ab {

// The stored values the analytics events carry, read from the profile singletons at the time
// of sending, for senders above the profile:
//
//     BattleEvents::StartFromMenu(AnalyticsProfile::Loadout(false));
//     ProfileEvents::RateUs(stars, AnalyticsProfile::AccountLevel());
//
// Main thread only.
class AnalyticsProfile {
public:
    // "account_level": RankManager's Rank + 1.
    static std::int32_t AccountLevel();
    // The stored weapon and character ("{0:G}_{1}" and their lvl), the battle count of the mode
    // ("league_count" when `league`, else "death_match_count") and the account level. A stored
    // name the armory does not know gives an empty item name and level 0.
    static BattleEvents::Loadout Loadout(bool league);
};

}  // namespace ab
