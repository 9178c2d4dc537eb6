#pragma once

#include <cstdint>

#include "platform/core/Mathf.h"

struct dtCrowdAgent;
class dtNavMeshQuery;
class dtQueryFilter;

namespace ab {

// Direct edits of one Detour crowd agent for what dtCrowd itself has no call for: following a
// hand-moved object along the surface, jumping, and stopping without drifting on stale steering.
// Engine-internal (used by NavigationWorld); positions are world units.
class CrowdAgentEdit {
public:
    // Moves the agent along the surface towards `target` (x and z; height comes from the
    // surface), sliding along walls and stopping at the mesh border. Keeps its path corridor;
    // its walls are reset (rebuilt at the next crowd update) unless `keepBoundary`.
    static void SlideTo(dtCrowdAgent& agent, const Vec3& target, dtNavMeshQuery& query,
                        const dtQueryFilter& filter, bool keepBoundary = false);
    // Puts the agent at `point` on `polygon` at once, at rest, with a fresh corridor.
    static void PlaceAt(dtCrowdAgent& agent, std::uint32_t polygon, const Vec3& point);
    // Drops the steering Detour keeps from the last frame with a target, so a stopped agent
    // coasts to rest instead of walking on forever.
    static void ClearSteering(dtCrowdAgent& agent);
    // True when the agent has no route and neither a desired speed nor a desired velocity (as
    // after ClearSteering): nothing steers it but the push of its neighbours.
    static bool AtRest(const dtCrowdAgent& agent);
    // Also zeroes the current velocity: the agent stands still from this frame on.
    static void Halt(dtCrowdAgent& agent);
    // Horizontal length of the agent's remaining route along its corridor.
    static float RemainingPathLength(const dtCrowdAgent& agent, const dtNavMeshQuery& query);
};

}  // namespace ab
