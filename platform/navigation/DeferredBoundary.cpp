#include "platform/navigation/DeferredBoundary.h"

#include "DetourCommon.h"
#include "DetourCrowd.h"

namespace ab {

namespace {

// The crowd rebuilds an agent's walls once it is this share of its collision range away.
constexpr float kRebuildShare = 0.25f;

}  // namespace

void DeferredBoundary::Begin() {
    active_ = true;
    built_ = false;
}

void DeferredBoundary::Step(const dtCrowdAgent& agent, const dtNavMeshQuery& query,
                            const dtQueryFilter& filter) {
    // The walls of a build pass the filter (they were gathered through it) and the mesh does not
    // change under a crowd, so the crowd's validity check comes down to the first polygon.
    const bool valid = built_ && polygon_ != 0 && query.isValidPolyRef(polygon_, &filter);
    const float threshold = agent.params.collisionQueryRange * kRebuildShare;
    if (valid && dtVdist2DSqr(agent.npos, center_) <= dtSqr(threshold)) return;
    built_ = true;
    polygon_ = agent.corridor.getFirstPoly();
    dtVcopy(center_, agent.npos);
    range_ = agent.params.collisionQueryRange;
}

void DeferredBoundary::Restore(dtCrowdAgent& agent, dtNavMeshQuery& query,
                               const dtQueryFilter& filter) {
    active_ = false;
    if (built_)
        agent.boundary.update(polygon_, center_, range_, &query, &filter);
    else
        agent.boundary.reset();
}

}  // namespace ab
