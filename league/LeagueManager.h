#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "league/LeagueStatus.h"

namespace ab {

class PlayerInfo;  // combat/: the user's combatant state, carried here through a zone run

// Where the user stands in the league campaign: 3 leagues of 5 zones of 3 arenas. A zone is
// played as one run of its arenas in a row; NextStage moves the user on after a won stage.
//
// Stored through Preferences (read once when the instance is created, written at once when they
// change): ActiveLeague ("league"), ZonePassed ("zone"), BestStage ("best_stage") and the
// per-arena fail counters. ActiveZone, the current arena, LastStatus, the carried PlayerInfo and
// ShowLeagueSelection live only in memory for the process.
//
// A lazily created singleton. ResetInstance() drops it (tests, or after Preferences was rebound)
// so the next Instance() reads the store again; references to the old instance dangle.
// Main thread only.
class LeagueManager {
public:
    static constexpr int MaxLeague = 3;      // number of leagues; ActiveLeague once all are passed
    static constexpr int ZoneCount = 5;      // zones per league
    static constexpr int ArenasPerZone = 3;  // arenas (stages) per zone
    // Scene names by zone index, then arena index: "Arena_<zone+1>_<arena+1>".
    static constexpr std::array<std::array<std::string_view, ArenasPerZone>, ZoneCount> Arenas{{
        {"Arena_1_1", "Arena_1_2", "Arena_1_3"},
        {"Arena_2_1", "Arena_2_2", "Arena_2_3"},
        {"Arena_3_1", "Arena_3_2", "Arena_3_3"},
        {"Arena_4_1", "Arena_4_2", "Arena_4_3"},
        {"Arena_5_1", "Arena_5_2", "Arena_5_3"},
    }};

    static LeagueManager& Instance();
    static void ResetInstance();

    // 0..2 while the campaign runs, MaxLeague (3) once it is completed. Setting it (0..3)
    // stores it.
    int ActiveLeague() const { return activeLeague_; }
    void SetActiveLeague(int league);
    // The zone being played, 0..4; set by the league map before a run starts.
    int ActiveZone() const { return activeZone_; }
    void SetActiveZone(int zone);
    // Zones of the active league passed so far (0..4): also the zone that may be played next.
    int ZonePassed() const { return zonePassed_; }
    // The most arenas cleared in one run of the current zone, 0..3.
    int BestStage() const { return bestStage_; }
    LeagueStatus LastStatus() const { return lastStatus_; }
    // The arena being played within the zone, 0..2.
    int ActiveArenaIndex() const { return currentArena_; }
    // The scene to load: Arenas[ActiveZone][ActiveArenaIndex].
    std::string ActiveArena() const;
    // Arenas of the active zone (3).
    int TotalStages() const { return ArenasPerZone; }

    // The user's combatant state carried from stage to stage; null at the start of a run. The
    // match controller stores every user PlayerInfo it creates here (shared ownership).
    const std::shared_ptr<ab::PlayerInfo>& PlayerInfo() const { return playerInfo_; }
    void SetPlayerInfo(std::shared_ptr<ab::PlayerInfo> info) { playerInfo_ = std::move(info); }

    // True after a zone (or league) was passed: the menu then opens on the league map.
    bool ShowLeagueSelection() const { return showLeagueSelection_; }
    void SetShowLeagueSelection(bool show) { showLeagueSelection_ = show; }

    // One counter per arena of a zone, raised by RecordFail; empty until the first run.
    const std::vector<std::int32_t>& CurrentZoneFails() const { return currentZoneFails_; }

    // A zone run starts or restarts: back to its first arena with no carried state.
    void PrepareForBattle();
    // The stage just played was won: moves on and reports where to.
    LeagueStatus NextStage();
    // Raises the fail counter of the current arena and stores the counters.
    void RecordFail();
    // Reads the stored league, zone, best stage and fail counters again (after a change that
    // was not stored); the run in memory stays as it is.
    void ReadStored();

private:
    LeagueManager();
    // Stores the changed ones of the best stage, the zone count and the league together.
    void StoreProgress(bool best, bool zone, bool league);

    int activeLeague_ = 0;
    int zonePassed_ = 0;
    int bestStage_ = 0;
    std::vector<std::int32_t> currentZoneFails_;
    int activeZone_ = 0;
    int currentArena_ = 0;
    LeagueStatus lastStatus_ = LeagueStatus::NextArena;
    std::shared_ptr<ab::PlayerInfo> playerInfo_;
    bool showLeagueSelection_ = false;
};

}  // namespace ab
