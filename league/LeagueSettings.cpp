/*
 * Looks up the tuning of one stage by league, zone and arena and returns it as a copy. The
 * overload without arguments takes the indices from LeagueManager and hands them to the other.
 * There an index out of range trips an assert; where asserts are compiled out it is clamped and
 * logged, and an empty table gives a default ArenaSetting.
 */
#include "league/LeagueSettings.h"

#include <cassert>

#include "league/LeagueManager.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"

namespace ab {

ArenaSetting LeagueSettings::GetSetting() const {
    const LeagueManager& league = LeagueManager::Instance();
    return GetSetting(league.ActiveLeague(), league.ActiveZone(), league.ActiveArenaIndex());
}

ArenaSetting LeagueSettings::GetSetting(int league, int zone, int arena) const {
    // After the campaign the third league's settings apply.
    if (league == LeagueManager::MaxLeague) league = LeagueManager::MaxLeague - 1;

    const bool leagueOk = league >= 0 && league < static_cast<int>(leagues.size());
    assert(leagueOk && "LeagueSettings: league index beyond the settings table");
    // Has to come before the clamp, whose upper bound would be -1 for an empty table.
    if (leagues.empty()) {
        Log::Error("LeagueSettings: no league settings loaded; using an empty stage setting");
        return ArenaSetting{};
    }
    const int l = Mathf::Clamp(league, 0, static_cast<int>(leagues.size()) - 1);
    const auto zones = leagues[static_cast<size_t>(l)].Settings();

    const bool zoneOk = zone >= 0 && zone < LeagueManager::ZoneCount;
    assert(zoneOk && "LeagueSettings: zone index beyond the settings table");
    const int z = Mathf::Clamp(zone, 0, LeagueManager::ZoneCount - 1);
    const std::vector<ArenaSetting>& stages = *zones[static_cast<size_t>(z)];
    const bool arenaOk = arena >= 0 && arena < static_cast<int>(stages.size());
    assert(arenaOk && "LeagueSettings: arena index beyond the settings table");
    if (stages.empty()) {
        Log::Error("LeagueSettings: league {} zone {} has no stages; using an empty setting", l + 1,
                   z + 1);
        return ArenaSetting{};
    }
    // Logs the zero-based indices as passed in, except that league 3 has already become 2: arena 5
    // of three stages is logged as 5 and returns stage 2.
    if (!leagueOk || !zoneOk || !arenaOk)
        Log::Error("LeagueSettings: stage {}/{}/{} is beyond the settings table; clamped", league,
                   zone, arena);
    return stages[static_cast<size_t>(Mathf::Clamp(arena, 0, static_cast<int>(stages.size()) - 1))];
}

}  // namespace ab
