#pragma once

#include <cstdint>

struct dtCrowdAgent;  // Detour, used only inside platform/navigation
class dtNavMeshQuery;
class dtQueryFilter;

namespace ab {

// The walls around a crowd agent (its Detour local boundary) matter only while the crowd samples
// avoidance velocities for it. The crowd rebuilds them whenever the agent has gone a quarter of
// its collision range from where they were built, or they were reset - which every slide does, so
// for the user's combatant, moved by hand while it has no route, that is nearly every frame.
// While an agent does not sample, DeferredBoundary keeps track of the rebuilds the crowd would
// make (on which polygon, where, how far) without making them, and makes the last one when the
// agent samples again: the same build from the same input gives the same walls, so avoidance
// comes out exactly as if every rebuild had been made. Plain data owned by CrowdMember.
class DeferredBoundary {
public:
    bool active() const { return active_; }
    // Starts keeping track for an agent whose boundary has just been reset.
    void Begin();
    // The agent's boundary would have been reset (a slide or a jump).
    void Reset() { built_ = false; }
    // Before a crowd update in which the agent does not sample: the rebuild check the crowd makes
    // then, with the agent's position, polygon and collision range as they stand.
    void Step(const dtCrowdAgent& agent, const dtNavMeshQuery& query, const dtQueryFilter& filter);
    // Before the crowd update in which the agent samples again: gives it the boundary the crowd
    // would have built, and stops keeping track.
    void Restore(dtCrowdAgent& agent, dtNavMeshQuery& query, const dtQueryFilter& filter);
    // The agent left the crowd or joins it afresh.
    void Cancel() { active_ = false; }

private:
    bool active_ = false;
    bool built_ = false;  // false: reset since the last build
    // The input of the last build.
    std::uint32_t polygon_ = 0;
    float center_[3] = {0, 0, 0};
    float range_ = 0;
};

}  // namespace ab
