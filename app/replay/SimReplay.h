#pragma once

#include "app/SimReport.h"

namespace ab {

struct ReplayBattle;

// Plays a recorded sim run again headless: the same options, the profile as the run read it,
// the generator, clock and game time as it began, and every frame's recorded input in place
// of the autopilot's decisions. The result is the run's summary; `complete` says whether it
// ended where the recording did (false: it needed more frames than were recorded, or ended
// before using them all).
class SimReplay {
public:
    // Throws ReplayError (damaged frames) or AppError (content that cannot load).
    static SimReport Play(const ReplayBattle& battle, bool* complete);
};

}  // namespace ab
