/*
 * Changes a Detour agent's fields directly, keeping its corridor, position and steering in step. A
 * slide is made in the corridor first and then copied to npos; a placement sets both to the same
 * point. PlaceAt ends in Halt, which builds on ClearSteering, so no old motion survives a
 * placement.
 */
#include "platform/navigation/CrowdAgentEdit.h"

#include <cmath>

#include "DetourCommon.h"
#include "DetourCrowd.h"

namespace ab {

namespace {

constexpr float kSlideStep = 1.0f;   // one surface move covers at most this (units)
constexpr int kMaxSlideSteps = 16;   // a slide of kSlideStep * this at most
constexpr float kNoHeadway = 1e-4f;  // a step that gains less than this is blocked
constexpr int kMaxRouteCorners = 64;

float Horizontal(const float* a, const float* b) {
    const float dx = a[0] - b[0], dz = a[2] - b[2];
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

void CrowdAgentEdit::SlideTo(dtCrowdAgent& agent, const Vec3& target, dtNavMeshQuery& query,
                             const dtQueryFilter& filter, bool keepBoundary) {
    // The corridor moves along the surface only a short way per call (it visits few
    // polygons), so a long move goes in steps, each starting where the last was stopped.
    for (int i = 0; i < kMaxSlideSteps; ++i) {
        const float* from = agent.corridor.getPos();
        float delta[3] = {target.x - from[0], 0.f, target.z - from[2]};
        const float length = std::sqrt(delta[0] * delta[0] + delta[2] * delta[2]);
        if (length < kNoHeadway) break;
        // A target 2.5 units away takes steps of 1, 1 and 0.5 on open ground; the 16 steps allow
        // about 16 units per call.
        const float scale = length > kSlideStep ? kSlideStep / length : 1.f;
        const float next[3] = {from[0] + delta[0] * scale, from[1], from[2] + delta[2] * scale};
        // A copy is needed because `from` points into the corridor, which movePosition changes.
        const float before[3] = {from[0], from[1], from[2]};
        if (!agent.corridor.movePosition(next, &query, &filter)) break;
        if (Horizontal(before, agent.corridor.getPos()) < kNoHeadway) break;
    }
    dtVcopy(agent.npos, agent.corridor.getPos());
    if (!keepBoundary) agent.boundary.reset();
}

void CrowdAgentEdit::PlaceAt(dtCrowdAgent& agent, std::uint32_t polygon, const Vec3& point) {
    agent.corridor.reset(polygon, &point.x);
    agent.boundary.reset();
    dtVcopy(agent.npos, &point.x);
    // Corners and neighbours found at the old place no longer apply.
    agent.ncorners = 0;
    agent.nneis = 0;
    agent.topologyOptTime = 0;
    agent.state = DT_CROWDAGENT_STATE_WALKING;
    Halt(agent);
}

// vel is left alone, which is what lets the agent coast.
void CrowdAgentEdit::ClearSteering(dtCrowdAgent& agent) {
    dtVset(agent.dvel, 0, 0, 0);
    dtVset(agent.nvel, 0, 0, 0);
    agent.desiredSpeed = 0;
}

bool CrowdAgentEdit::AtRest(const dtCrowdAgent& agent) {
    // Exact comparison with 0 works because ClearSteering writes exact zeros.
    return agent.targetState == DT_CROWDAGENT_TARGET_NONE && agent.desiredSpeed == 0.f &&
           agent.dvel[0] == 0.f && agent.dvel[1] == 0.f && agent.dvel[2] == 0.f;
}

void CrowdAgentEdit::Halt(dtCrowdAgent& agent) {
    ClearSteering(agent);
    dtVset(agent.vel, 0, 0, 0);
}

float CrowdAgentEdit::RemainingPathLength(const dtCrowdAgent& agent, const dtNavMeshQuery& query) {
    float corners[kMaxRouteCorners * 3];
    int count = 0;
    const dtStatus status = query.findStraightPath(
        agent.npos, agent.corridor.getTarget(), agent.corridor.getPath(),
        agent.corridor.getPathCount(), corners, nullptr, nullptr, &count, kMaxRouteCorners);
    // Without a usable route the straight distance stands in, which can be shorter than the real
    // way.
    if (dtStatusFailed(status) || count == 0)
        return Horizontal(agent.npos, agent.corridor.getTarget());
    float sum = 0;
    // Starts at the agent itself: from (0, 0), corners (3, 0) and (3, 4) give 3 + 4 = 7. Beyond 64
    // corners the rest of the route is not counted.
    const float* previous = agent.npos;
    for (int i = 0; i < count; ++i) {
        sum += Horizontal(previous, &corners[i * 3]);
        previous = &corners[i * 3];
    }
    return sum;
}

}  // namespace ab
