#pragma once

#include <array>
#include <vector>

#include "league/ArenaSetting.h"
#include "platform/scene/PersistentService.h"

namespace ab {

// The tuning of every league stage: one Setting per league, each with the ArenaSettings of its
// five zones. A scene service that survives scene loads (the first copy becomes Instance(); a
// copy built by a later scene destroys itself). Arena scenes create it with `leagues` filled
// from data/league.json (LeagueTuning::Load), so it exists before a league match starts.
class LeagueSettings : public PersistentService<LeagueSettings> {
public:
    // The stages of one league: zone1 … zone5, each the settings of that zone's arenas in
    // arena order (3 each in valid data).
    struct Setting {
        std::vector<ArenaSetting> zone1, zone2, zone3, zone4, zone5;
        // The five zone arrays in zone order.
        std::array<const std::vector<ArenaSetting>*, 5> Settings() const {
            return {&zone1, &zone2, &zone3, &zone4, &zone5};
        }
        std::array<std::vector<ArenaSetting>*, 5> Settings() {
            return {&zone1, &zone2, &zone3, &zone4, &zone5};
        }
        bool operator==(const Setting&) const = default;
    };

    // One entry per league in league order (3 in valid data).
    std::vector<Setting> leagues;

    // The setting of the stage being played, from LeagueManager's ActiveLeague, ActiveZone and
    // ActiveArenaIndex; once the campaign is completed (league 3) the third league's settings
    // apply.
    ArenaSetting GetSetting() const;
    // The setting of a given stage (league 0..3, 3 reading as 2; zone 0..4; arena 0..2). An
    // index beyond the table is a fault of the data: asserted, and in release builds logged
    // and clamped to the table.
    ArenaSetting GetSetting(int league, int zone, int arena) const;
};

}  // namespace ab
