// The crowd's first phase: routes (serial, in agent order).
#include <algorithm>

#include "DetourNavMesh.h"
#include "platform/navigation/Crowd.h"

namespace ab {

namespace {

// A new destination gets a first stretch at once from a search of this many steps (enough for
// most trips across an arena); a longer route is finished by the path queue.
constexpr int kFirstStretchSteps = 20;
constexpr int kFirstStretchPolygons = 32;
constexpr int kQueueStepsPerUpdate = 100;  // the path queue's search steps in one update
// A partial route (its end short of the destination's polygon) is planned again once the agent
// is this few polygons from its end, at most this often.
constexpr int kReplanLookAhead = 10;
constexpr float kReplanSeconds = 1.f;
// A corridor's first stretch is re-planned locally (a route may have become shorter as the agent
// was pushed aside) this long after the last time; one agent per update, the one waiting longest.
constexpr float kTopologySeconds = 0.5f;

}  // namespace

void Crowd::PlanRoutes(float seconds) {
    for (int i : active_) {
        CrowdAgent& a = agent(i);
        a.routeSeconds += seconds;
        if (a.route == RouteState::Valid && a.corridor.getLastPoly() != a.targetPolygon &&
            a.corridor.getPathCount() < kReplanLookAhead && a.routeSeconds > kReplanSeconds)
            RequestRoute(i, a.targetPolygon, a.target);
        if (a.route == RouteState::Requesting) StartRoute(a);
        if (a.route == RouteState::Queued) QueueRoute(a);
    }
    pathQueue_.update(kQueueStepsPerUpdate);
    for (int i : active_)
        if (agent(i).route == RouteState::InQueue) TakeQueuedRoute(agent(i));
}

void Crowd::StartRoute(CrowdAgent& a) {
    dtNavMeshQuery& q = query();
    const dtPolyRef from = a.corridor.getFirstPoly();
    dtPolyRef stretch[kFirstStretchPolygons];
    int count = 0;
    Vec3 end = a.target;
    q.initSlicedFindPath(from, a.targetPolygon, &a.position.x, &a.target.x, &filter_);
    q.updateSlicedFindPath(kFirstStretchSteps, nullptr);
    // An unfinished search gives the stretch towards the polygon nearest the destination.
    if (dtStatusFailed(q.finalizeSlicedFindPath(stretch, &count, kFirstStretchPolygons))) count = 0;
    if (count > 0 && stretch[count - 1] != a.targetPolygon &&
        dtStatusFailed(q.closestPointOnPoly(stretch[count - 1], &a.target.x, &end.x, nullptr)))
        count = 0;
    if (count == 0) {  // nothing found yet: the queue plans from where the agent stands
        stretch[0] = from;
        count = 1;
        end = a.position;
    }
    a.corridor.setCorridor(&end.x, stretch, count);
    a.walls.reset();
    a.routeSeconds = 0;
    a.route = stretch[count - 1] == a.targetPolygon ? RouteState::Valid : RouteState::Queued;
}

void Crowd::QueueRoute(CrowdAgent& a) {
    const dtPathQueueRef ref = pathQueue_.request(a.corridor.getLastPoly(), a.targetPolygon,
                                                  a.corridor.getTarget(), &a.target.x, &filter_);
    if (ref == DT_PATHQ_INVALID) return;  // the queue is full: asked again at the next update
    a.queued = ref;
    a.route = RouteState::InQueue;
}

void Crowd::TakeQueuedRoute(CrowdAgent& a) {
    const dtStatus status = pathQueue_.getRequestStatus(a.queued);
    if (dtStatusInProgress(status)) return;
    dtPolyRef* rest = merged_.data() + merged_.size() / 2;
    const int room = static_cast<int>(merged_.size() / 2);
    int restCount = 0;
    if (dtStatusFailed(status) ||
        dtStatusFailed(pathQueue_.getPathResult(a.queued, rest, &restCount, room)) ||
        restCount == 0) {
        a.queued = DT_PATHQ_INVALID;
        a.route = RouteState::Failed;
        return;
    }
    a.queued = DT_PATHQ_INVALID;
    // The rest starts where the first stretch ends; the agent has walked on along the stretch
    // since, so the corridor's own polygons come first.
    const dtPolyRef* walked = a.corridor.getPath();
    const int walkedCount = a.corridor.getPathCount();
    if (walkedCount == 0 || walked[walkedCount - 1] != rest[0]) {
        a.route = RouteState::Requesting;  // the corridor changed under the request
        return;
    }
    // Where the rest comes back through a polygon of the corridor, the route turns there
    // instead of walking on and back.
    int keep = walkedCount - 1, from = 0;
    for (int r = restCount - 1; r > 0 && from == 0; --r)
        for (int w = 0; w < walkedCount - 1; ++w)
            if (walked[w] == rest[r]) {
                keep = w;
                from = r;
                break;
            }
    dtPolyRef* route = merged_.data();
    const int count = std::min(keep + restCount - from, room);
    std::copy(walked, walked + keep, route);
    std::copy(rest + from, rest + from + (count - keep), route + keep);
    Vec3 end = a.target;
    if (route[count - 1] != a.targetPolygon &&
        dtStatusFailed(query().closestPointOnPoly(route[count - 1], &a.target.x, &end.x, nullptr)))
        end = Vec3{a.corridor.getTarget()[0], a.corridor.getTarget()[1], a.corridor.getTarget()[2]};
    a.corridor.setCorridor(&end.x, route, count);
    a.walls.reset();
    a.route = RouteState::Valid;
    a.routeSeconds = 0;
}

void Crowd::OptimizeTopology(float seconds) {
    CrowdAgent* longest = nullptr;
    for (int i : active_) {
        CrowdAgent& a = agent(i);
        if (!a.params.optimizeTopology || !a.hasRoute()) continue;
        a.topologySeconds += seconds;
        if (a.topologySeconds >= kTopologySeconds &&
            (!longest || a.topologySeconds > longest->topologySeconds))
            longest = &a;
    }
    if (!longest) return;
    longest->corridor.optimizePathTopology(&query(), &filter_);
    longest->topologySeconds = 0;
}

}  // namespace ab
