#include "platform/navigation/CrowdAgentEdit.h"

#include <cmath>

#include "DetourNavMeshQuery.h"
#include "platform/navigation/CrowdAgent.h"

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

void CrowdAgentEdit::SlideTo(CrowdAgent& agent, const Vec3& target, dtNavMeshQuery& query,
                             const dtQueryFilter& filter) {
    // The corridor moves along the surface only a short way per call (it visits few
    // polygons), so a long move goes in steps, each starting where the last was stopped.
    for (int i = 0; i < kMaxSlideSteps; ++i) {
        const float* from = agent.corridor.getPos();
        float delta[3] = {target.x - from[0], 0.f, target.z - from[2]};
        const float length = std::sqrt(delta[0] * delta[0] + delta[2] * delta[2]);
        if (length < kNoHeadway) break;
        const float scale = length > kSlideStep ? kSlideStep / length : 1.f;
        const float next[3] = {from[0] + delta[0] * scale, from[1], from[2] + delta[2] * scale};
        const float before[3] = {from[0], from[1], from[2]};
        if (!agent.corridor.movePosition(next, &query, &filter)) break;
        if (Horizontal(before, agent.corridor.getPos()) < kNoHeadway) break;
    }
    const float* at = agent.corridor.getPos();
    agent.position = Vec3{at[0], at[1], at[2]};
    agent.walls.reset();
}

bool CrowdAgentEdit::AtRest(const CrowdAgent& agent) {
    return agent.route == RouteState::None && agent.desiredSpeed == 0.f &&
           agent.desiredVelocity == Vec3{0};
}

void CrowdAgentEdit::Halt(CrowdAgent& agent) {
    agent.desiredVelocity = agent.plannedVelocity = agent.velocity = Vec3{0};
    agent.desiredSpeed = 0;
}

float CrowdAgentEdit::RemainingPathLength(const CrowdAgent& agent, const dtNavMeshQuery& query) {
    float corners[kMaxRouteCorners * 3];
    int count = 0;
    const float* at = &agent.position.x;
    const dtStatus status = query.findStraightPath(
        at, agent.corridor.getTarget(), agent.corridor.getPath(), agent.corridor.getPathCount(),
        corners, nullptr, nullptr, &count, kMaxRouteCorners);
    if (dtStatusFailed(status) || count == 0) return Horizontal(at, agent.corridor.getTarget());
    float sum = 0;
    const float* previous = at;
    for (int i = 0; i < count; ++i) {
        sum += Horizontal(previous, &corners[i * 3]);
        previous = &corners[i * 3];
    }
    return sum;
}

}  // namespace ab
