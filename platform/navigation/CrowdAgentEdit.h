#pragma once

#include "platform/core/Mathf.h"

class dtNavMeshQuery;
class dtQueryFilter;

namespace ab {

struct CrowdAgent;

// Direct edits of one crowd agent between updates, for what the crowd's update has no part in:
// following a hand-moved object along the surface, stopping at once, and measuring the route
// left. Engine-internal (used by CrowdMember); positions are world units.
class CrowdAgentEdit {
public:
    // Moves the agent along the surface towards `target` (x and z; height comes from the
    // surface), sliding along walls and stopping at the mesh border. Keeps its path corridor.
    static void SlideTo(CrowdAgent& agent, const Vec3& target, dtNavMeshQuery& query,
                        const dtQueryFilter& filter);
    // True when the agent has no route and neither a desired speed nor a desired velocity:
    // nothing steers it but the push of its neighbours.
    static bool AtRest(const CrowdAgent& agent);
    // Drops its steering and its velocity: the agent stands still from this frame on.
    static void Halt(CrowdAgent& agent);
    // Horizontal length of the agent's remaining route along its corridor.
    static float RemainingPathLength(const CrowdAgent& agent, const dtNavMeshQuery& query);
};

}  // namespace ab
