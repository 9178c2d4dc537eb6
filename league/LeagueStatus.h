#pragma once

#include <cstdint>

namespace ab {

// What clearing a league stage led to (LeagueManager::NextStage). Anything but NextArena ends
// the zone run with a win on the result screen; NextArena sends the user to the bonus island.
enum class LeagueStatus : std::int32_t {
    NextArena = 0,   // another arena of the same zone follows
    NextZone = 1,    // the zone is passed; the league goes on
    NextLeague = 2,  // the fifth zone is passed; the next league opens
    Completed = 3,   // the last league is passed
};

}  // namespace ab
