#pragma once

#include "platform/core/Mathf.h"

namespace ab {

// Watches one agent's headway. Detour crowds can lock up in narrow gaps: two agents push against
// each other, avoidance cancels out, and both stand still while still "walking". The monitor
// measures how far the agent got over each window of time while it wanted to move; a window
// with less than the expected headway reports the agent stuck (once per window).
class StuckMonitor {
public:
    // A window counts as progress when the agent covered this share of what its speed allows…
    static constexpr float kProgressShare = 0.2f;
    // …or at least this distance (world units), for very slow agents.
    static constexpr float kMinProgress = 0.1f;

    // Call once per navigation update. `wantsToMove`: the agent has somewhere to go and may
    // move (speed above zero, not already there). Returns true when a window ended stuck.
    bool Update(float frameSeconds, const Vec3& position, bool wantsToMove, float speed,
                float windowSeconds);
    // Starts a fresh window at `position` (after a jump or a warp).
    void Reset(const Vec3& position);

private:
    Vec3 anchor_{0};       // where the current window started
    float elapsed_ = 0.f;  // seconds into the current window
};

}  // namespace ab
