/*
 * Keeps a fixed pool of agents on one navigation mesh and advances the active ones together. Init
 * must succeed before anything else, since it makes the pool, the proximity grid, the path queue
 * and the first worker's queries. Adding, placing and route requests only change an agent's stored
 * state; Update then plans, steers, integrates and moves in that order. Slots are reused, while a
 * sorted index list fixes the order in which active agents are processed.
 */
#include "platform/navigation/Crowd.h"

#include <algorithm>
#include <cassert>

#include "DetourNavMesh.h"
#include "platform/core/WorkerPool.h"
#include "platform/navigation/DetourMathLink.h"

namespace ab {

namespace {

constexpr int kRoutePolygons = 256;      // polygons one corridor holds
constexpr int kQueueSearchNodes = 4096;  // the path queue plans whole routes across an arena
constexpr int kCallerQueryNodes = 512;   // first stretches of routes and local re-plans
constexpr int kWorkerQueryNodes = 64;    // the workers' queries only look nearby
constexpr int kAvoidedWalls = 8;         // wall segments one agent avoids at most
constexpr float kGridCellRadii = 3.f;    // proximity grid cells are this many largest radii wide
constexpr int kGridCellsPerAgent = 4;    // an agent's box is smaller than a cell: at most 4 cells

}  // namespace

Crowd::Crowd() = default;

Crowd::~Crowd() {
    FreeWorkers();
    dtFreeProximityGrid(grid_);
}

// A Worker is a plain pair of raw pointers without a destructor, so vector growth can copy it
// freely and the queries are released only here.
void Crowd::FreeWorkers() {
    for (Worker& w : workers_) {
        dtFreeNavMeshQuery(w.query);
        dtFreeObstacleAvoidanceQuery(w.avoidance);
    }
    workers_.clear();
}

bool Crowd::Init(dtNavMesh& mesh, int capacity, float maxAgentRadius) {
    // Detour's avoidance sampling takes its sines from the game's functions on every platform;
    // asking for the definition keeps it in the program.
    static_cast<void>(DetourMathLink::Definition());
    assert(capacity >= 1 && capacity < 0xffff && maxAgentRadius > 0);
    mesh_ = &mesh;
    maxAgentRadius_ = maxAgentRadius;
    grid_ = dtAllocProximityGrid();
    // With 100 agents of radius at most 0.5 this gives 400 entries and cells 1.5 wide; a box 1.0
    // wide then touches at most two cells along each axis.
    if (!grid_ || !grid_->init(capacity * kGridCellsPerAgent, maxAgentRadius * kGridCellRadii))
        return false;
    if (!pathQueue_.init(kRoutePolygons, kQueueSearchNodes, &mesh)) return false;
    agents_.reserve(static_cast<size_t>(capacity));
    for (int i = 0; i < capacity; ++i) {
        agents_.push_back(std::make_unique<CrowdAgent>());
        if (!agents_.back()->corridor.init(kRoutePolygons)) return false;
    }
    active_.reserve(static_cast<size_t>(capacity));
    merged_.resize(2 * kRoutePolygons);
    for (dtObstacleAvoidanceParams& p : avoidance_) {
        // Detour's own defaults for a crowd.
        p.velBias = 0.4f;
        p.weightDesVel = 2.f;
        p.weightCurVel = 0.75f;
        p.weightSide = 0.75f;
        p.weightToi = 2.5f;
        p.horizTime = 2.5f;
        p.gridSize = 33;
        p.adaptiveDivs = 7;
        p.adaptiveRings = 2;
        p.adaptiveDepth = 5;
    }
    return EnsureWorkers(1);
}

// Only ever adds workers. After a failure those already made stay usable, which lets Update fall
// back to workers_[0].
bool Crowd::EnsureWorkers(int count) {
    while (static_cast<int>(workers_.size()) < count) {
        const int nodes = workers_.empty() ? kCallerQueryNodes : kWorkerQueryNodes;
        Worker w{dtAllocNavMeshQuery(), dtAllocObstacleAvoidanceQuery()};
        if (!w.query || !w.avoidance || dtStatusFailed(w.query->init(mesh_, nodes)) ||
            !w.avoidance->init(CrowdAgent::kMaxNeighbours, kAvoidedWalls)) {
            // Either pointer may be null here; Detour's free functions accept that.
            dtFreeNavMeshQuery(w.query);
            dtFreeObstacleAvoidanceQuery(w.avoidance);
            return false;
        }
        workers_.push_back(w);
    }
    return true;
}

int Crowd::Add(std::uint32_t polygon, const Vec3& point, const CrowdAgentParams& params) {
    for (int i = 0; i < capacity(); ++i) {
        CrowdAgent& a = agent(i);
        if (a.active) continue;
        a.active = true;
        a.params = params;
        PlaceAt(i, polygon, point);
        // Keeps the list ascending: slot 1 joining {0, 2, 3} goes in before 2.
        active_.insert(std::upper_bound(active_.begin(), active_.end(), i), i);
        return i;
    }
    return -1;
}

void Crowd::Remove(int index) {
    CrowdAgent& a = agent(index);
    if (!a.active) return;
    a.active = false;
    a.route = RouteState::None;
    a.queued = DT_PATHQ_INVALID;  // the queue drops a result nobody fetches
    // The active flag and this list change together, so the find succeeds; erasing end() would be
    // undefined.
    active_.erase(std::find(active_.begin(), active_.end(), index));
}

void Crowd::SetAvoidance(int set, const dtObstacleAvoidanceParams& params) {
    avoidance_.at(static_cast<size_t>(set)) = params;
}

const dtObstacleAvoidanceParams& Crowd::avoidance(int set) const {
    return avoidance_.at(static_cast<size_t>(set));
}

// Only records the wish. Clearing the queue reference keeps an answer to the previous destination
// from being taken for this one.
void Crowd::RequestRoute(int index, std::uint32_t polygon, const Vec3& point) {
    CrowdAgent& a = agent(index);
    a.route = RouteState::Requesting;
    a.targetPolygon = polygon;
    a.target = point;
    a.queued = DT_PATHQ_INVALID;
    a.routeSeconds = 0;
}

void Crowd::ResetRoute(int index) {
    CrowdAgent& a = agent(index);
    a.route = RouteState::None;
    a.targetPolygon = 0;
    a.queued = DT_PATHQ_INVALID;
    // Shrinks the corridor to the polygon under the agent. Velocity is left alone, unlike in
    // PlaceAt, so the agent brakes instead of stopping dead.
    a.corridor.reset(a.corridor.getFirstPoly(), &a.position.x);
    a.cornerCount = 0;
    a.desiredSpeed = 0;
    a.desiredVelocity = Vec3{0};
    a.plannedVelocity = Vec3{0};
}

// Also discards the route, so a caller that still has a destination must call RequestRoute
// afterwards, as CrowdMember does.
void Crowd::PlaceAt(int index, std::uint32_t polygon, const Vec3& point) {
    CrowdAgent& a = agent(index);
    a.corridor.reset(polygon, &point.x);
    a.walls.reset();
    a.position = point;
    a.velocity = a.desiredVelocity = a.plannedVelocity = Vec3{0};
    a.desiredSpeed = 0;
    a.cornerCount = 0;
    a.neighbourCount = 0;
    a.topologySeconds = 0;
    a.route = RouteState::None;
    a.queued = DT_PATHQ_INVALID;
}

void Crowd::Update(float seconds, WorkerPool& pool) {
    // Without the memory for every worker's queries, the calling thread does it all.
    const bool spread = pool.threads() > 1 && EnsureWorkers(pool.threads());
    auto each = [&](auto&& job) {
        const int n = static_cast<int>(active_.size());
        if (spread) {
            // Here i is a place in active_, not an agent index. Detour queries keep search state,
            // so each thread needs its own, picked by w.
            pool.ForEach(n, [&](int i, int w) {
                job(agent(active_[static_cast<size_t>(i)]), active_[static_cast<size_t>(i)],
                    workers_[static_cast<size_t>(w)]);
            });
        } else {
            for (int i : active_)
                job(agent(i), i, workers_[0]);
        }
    };

    PlanRoutes(seconds);
    OptimizeTopology(seconds);
    BuildGrid();
    each([&](CrowdAgent& a, int index, Worker& w) {
        FindNeighbours(a, index);
        Steer(a, w);
    });
    // A separate pass, so no agent samples velocities before all have finished steering.
    each([&](CrowdAgent& a, int, Worker& w) { Avoid(a, w); });
    for (int i : active_)
        Integrate(agent(i), seconds);
    Separate();
    // Comes last because integration and separation shift positions, which must then be brought
    // back to the surface.
    each([&](CrowdAgent& a, int, Worker& w) { MoveOnSurface(a, w); });
}

void Crowd::BuildGrid() {
    grid_->clear();
    for (int i : active_) {
        const CrowdAgent& a = agent(i);
        const float r = a.params.radius;
        // The grid is flat, over x and z, so agents on floors above each other share cells.
        grid_->addItem(static_cast<unsigned short>(i), a.position.x - r, a.position.z - r,
                       a.position.x + r, a.position.z + r);
    }
}

}  // namespace ab
