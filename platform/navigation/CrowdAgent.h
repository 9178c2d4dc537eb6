#pragma once

#include <cstdint>

#include "DetourLocalBoundary.h"
#include "DetourPathCorridor.h"
#include "DetourPathQueue.h"
#include "platform/core/Mathf.h"

namespace ab {

// Where an agent's route stands.
enum class RouteState : unsigned char {
    None,        // no destination: the agent only gets pushed by its neighbours
    Failed,      // no route could be found
    Valid,       // the corridor leads to the destination (or as near as the mesh allows)
    Requesting,  // a destination was asked for; planned at the next update
    Queued,      // walking a first stretch, the full route waits for room in the path queue
    InQueue,     // walking a first stretch while the path queue plans the rest
};

// How one agent moves. Lengths are world units, speeds units/s, acceleration units/s².
struct CrowdAgentParams {
    float radius = 0.5f;                 // > 0
    float height = 2.f;                  // > 0
    float maxAcceleration = 20.f;        // >= 0
    float maxSpeed = 3.5f;               // >= 0
    float collisionQueryRange = 6.f;     // neighbours and walls are looked for this far (> 0)
    float pathOptimizationRange = 15.f;  // a shortcut is looked for this far ahead (> 0)
    float separationWeight = 2.f;        // how hard it keeps away from neighbours (>= 0)
    bool anticipateTurns = true;         // bends towards the corner after the next one
    bool avoid = false;                  // samples velocities that avoid neighbours and walls
    bool separate = false;               // steers away from neighbours
    bool shortcut = false;               // looks for a shortcut past the next corner
    bool optimizeTopology = false;       // now and then re-plans its corridor's first stretch
    unsigned char avoidanceSet = 0;      // which of the crowd's avoidance settings it samples with
};

// One agent of a Crowd: plain data, read and written by the crowd's phases (see Crowd) and by
// CrowdMember between updates. Vectors are world positions and velocities (y up).
struct CrowdAgent {
    static constexpr int kMaxNeighbours = 6;
    static constexpr int kMaxCorners = 4;

    bool active = false;
    CrowdAgentParams params;
    dtPathCorridor corridor;  // the route: its first polygon holds the agent
    dtLocalBoundary walls;    // walls near where they were gathered (built only when avoiding)

    Vec3 position{0};         // on the surface
    Vec3 desiredVelocity{0};  // along the route, with separation (this update)
    Vec3 plannedVelocity{0};  // the desired velocity after avoidance (this update)
    Vec3 velocity{0};         // what it moves with: planned, as its acceleration allows
    Vec3 push{0};             // scratch of the collision passes
    float desiredSpeed = 0;   // the speed it wants: its top speed while it has a route

    // Nearest first, at most kMaxNeighbours, within its collision query range.
    int neighbours[kMaxNeighbours] = {};
    int neighbourCount = 0;

    // The next corners of the straightened route.
    float cornerVerts[kMaxCorners * 3] = {};
    unsigned char cornerFlags[kMaxCorners] = {};
    dtPolyRef cornerPolys[kMaxCorners] = {};
    int cornerCount = 0;

    RouteState route = RouteState::None;
    dtPolyRef targetPolygon = 0;
    Vec3 target{0};
    dtPathQueueRef queued = DT_PATHQ_INVALID;
    float routeSeconds = 0;     // since the route was last planned
    float topologySeconds = 0;  // since the corridor was last re-planned locally
    int velocitySamples = 0;    // avoidance samples of the last update

    bool hasRoute() const {
        return route == RouteState::Valid || route == RouteState::Queued ||
               route == RouteState::InQueue;
    }
};

}  // namespace ab
