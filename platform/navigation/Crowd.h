#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "DetourNavMeshQuery.h"
#include "DetourObstacleAvoidance.h"
#include "DetourPathQueue.h"
#include "DetourProximityGrid.h"
#include "platform/navigation/CrowdAgent.h"

namespace ab {

class WorkerPool;

// The navigation crowd: agents that walk routes over one Detour mesh, keep clear of walls and of
// each other, and never leave the surface. Engine-internal (NavigationWorld drives it); Detour's
// pieces do the geometry (path corridors, local walls, velocity sampling, the proximity grid and
// the path queue), the update is ours.
//
// An update runs in phases. The serial ones run on the calling thread, agent by agent in index
// order; the per-agent ones are spread over a WorkerPool, each agent reading only what the
// previous phase left and writing only its own state, with one navigation query and one
// avoidance query per worker. So no result depends on the number of threads:
//   1 routes (serial): new destinations get a first stretch at once (a short search), longer
//     routes go through the path queue, whose results are merged into the corridors; partial
//     routes are re-planned now and then, and one agent per update re-plans its corridor's
//     first stretch locally (topology); then the proximity grid is built;
//   2 per agent: neighbours from the grid, walls (for avoiding agents, rebuilt once the agent
//     has gone a quarter of its query range from where they were gathered), the route's next
//     corners and a shortcut past the next one, and the desired velocity with separation;
//   3 per agent: the velocity that avoids neighbours and walls;
//   4 serial: velocities change as acceleration allows, agents move, and overlapping agents are
//     pushed apart (a few passes, each computed from the positions the last one left);
//   5 per agent: the move along the surface (sliding along walls).
class Crowd {
public:
    static constexpr int kAvoidanceSets = 2;

    Crowd();
    ~Crowd();
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    // False when the memory for `capacity` agents or the queries cannot be had. Agents' radii
    // must not exceed maxAgentRadius (the grid's cells are sized by it).
    bool Init(dtNavMesh& mesh, int capacity, float maxAgentRadius);

    // Makes the queries of `threads` workers now (an update makes what it lacks itself).
    bool Prepare(int threads) { return EnsureWorkers(threads); }

    int capacity() const { return static_cast<int>(agents_.size()); }
    // Joins an agent at `point` on `polygon`, at rest; its index, or -1 when the crowd is full.
    int Add(std::uint32_t polygon, const Vec3& point, const CrowdAgentParams& params);
    void Remove(int index);
    CrowdAgent& agent(int index) { return *agents_[static_cast<size_t>(index)]; }
    const CrowdAgent& agent(int index) const { return *agents_[static_cast<size_t>(index)]; }

    void SetAvoidance(int set, const dtObstacleAvoidanceParams& params);
    const dtObstacleAvoidanceParams& avoidance(int set) const;

    // Walks to `point` on `polygon` (planned at the next update).
    void RequestRoute(int index, std::uint32_t polygon, const Vec3& point);
    // Forgets the route: the agent comes to rest.
    void ResetRoute(int index);
    // Puts the agent at `point` on `polygon` at once, at rest, with a fresh corridor and no route.
    void PlaceAt(int index, std::uint32_t polygon, const Vec3& point);

    // One update of `seconds` (> 0), spread over `pool`.
    void Update(float seconds, WorkerPool& pool);

    // The calling thread's query, for the moves and measures made between updates.
    dtNavMeshQuery& query() { return *workers_[0].query; }
    const dtQueryFilter& filter() const { return filter_; }

private:
    struct Worker {
        dtNavMeshQuery* query = nullptr;
        dtObstacleAvoidanceQuery* avoidance = nullptr;
    };
    bool EnsureWorkers(int count);
    void FreeWorkers();

    // Phase 1 (CrowdRoutes.cpp).
    void PlanRoutes(float seconds);
    void StartRoute(CrowdAgent& a);
    void QueueRoute(CrowdAgent& a);
    void TakeQueuedRoute(CrowdAgent& a);
    void OptimizeTopology(float seconds);
    void BuildGrid();
    // Phases 2 to 5 (CrowdSteering.cpp).
    void FindNeighbours(CrowdAgent& a, int index);
    void Steer(CrowdAgent& a, Worker& w);
    void Avoid(CrowdAgent& a, Worker& w);
    void Integrate(CrowdAgent& a, float seconds);
    void Separate();
    void MoveOnSurface(CrowdAgent& a, Worker& w);

    const dtNavMesh* mesh_ = nullptr;
    float maxAgentRadius_ = 0;
    std::vector<std::unique_ptr<CrowdAgent>> agents_;
    std::vector<int> active_;  // indices of active agents, ascending: the update order
    dtProximityGrid* grid_ = nullptr;
    dtPathQueue pathQueue_;
    dtQueryFilter filter_;
    std::array<dtObstacleAvoidanceParams, kAvoidanceSets> avoidance_{};
    std::vector<Worker> workers_;    // [0] the calling thread's
    std::vector<dtPolyRef> merged_;  // scratch of TakeQueuedRoute
};

}  // namespace ab
