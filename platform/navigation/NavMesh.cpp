#include "platform/navigation/NavMesh.h"

#include <algorithm>
#include <cassert>
#include <type_traits>

#include "DetourNavMesh.h"
#include "DetourNavMeshQuery.h"

namespace ab {

static_assert(std::is_same_v<dtPolyRef, std::uint32_t>,
              "NavMesh hands out 32-bit Detour polygon references");

namespace {

constexpr int kQueryNodes = 2048;             // search nodes: enough for any arena-sized route
constexpr int kMaxPathPolygons = 256;         // polygons along one route
constexpr int kMaxPathCorners = 128;          // corners along one route
constexpr float kFirstSearchDistance = 0.5f;  // the nearest-point search starts this small

const dtQueryFilter& Filter() {
    static const dtQueryFilter filter;  // every polygon of ours carries the walk flag
    return filter;
}

float HorizontalDistance(const Vec3& a, const Vec3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

NavMesh::NavMesh(dtNavMesh* mesh, const NavMeshSettings& settings, int polygonCount,
                 const Vec3& boundsMin, const Vec3& boundsMax)
    : mesh_(mesh),
      settings_(settings),
      polygonCount_(polygonCount),
      boundsMin_(boundsMin),
      boundsMax_(boundsMax) {
    query_ = dtAllocNavMeshQuery();
    const bool ready = query_ && dtStatusSucceed(query_->init(mesh_, kQueryNodes));
    assert(ready && "NavMesh: out of memory for the query");
    (void)ready;
}

NavMesh::~NavMesh() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

std::optional<Vec3> NavMesh::NearestPoint(const Vec3& point, float maxDistance) const {
    std::uint32_t polygon = 0;
    return NearestPoint(point, maxDistance, &polygon);
}

std::optional<Vec3> NavMesh::NearestPoint(const Vec3& point, float maxDistance,
                                          std::uint32_t* polygon) const {
    *polygon = 0;
    if (!(maxDistance > 0) || !std::isfinite(point.x) || !std::isfinite(point.y) ||
        !std::isfinite(point.z))
        return std::nullopt;
    // Small boxes first: most asks are next to the surface, and a small box touches few
    // polygons. A box may also return a polygon whose nearest point lies outside it (Detour
    // tests the polygon's bounds), and a larger box may then hold a nearer one: an answer
    // counts only once it is within the box's radius, or when the box cannot grow further.
    std::optional<Vec3> best;
    float bestDistance = maxDistance;
    for (float r = std::min(kFirstSearchDistance, maxDistance);; r = std::min(r * 2, maxDistance)) {
        const float extents[3] = {r, r + settings_.agentHeight, r};
        dtPolyRef ref = 0;
        Vec3 nearest{0};
        query_->findNearestPoly(&point.x, extents, &Filter(), &ref, &nearest.x);
        const float distance = ref ? HorizontalDistance(nearest, point) : maxDistance;
        if (ref && distance <= bestDistance) {
            best = nearest;
            bestDistance = distance;
            *polygon = ref;
        }
        if ((best && bestDistance <= r) || r >= maxDistance) return best;
    }
}

bool NavMesh::IsOnMesh(const Vec3& point, float horizontalTolerance) const {
    const float tolerance = std::max(horizontalTolerance, 1e-4f);
    const float extents[3] = {tolerance, kOnMeshVerticalTolerance, tolerance};
    dtPolyRef ref = 0;
    Vec3 nearest{0};
    query_->findNearestPoly(&point.x, extents, &Filter(), &ref, &nearest.x);
    return ref != 0 && HorizontalDistance(nearest, point) <= tolerance &&
           std::abs(nearest.y - point.y) <= kOnMeshVerticalTolerance;
}

std::optional<NavPath> NavMesh::FindPath(const Vec3& from, const Vec3& to) const {
    NavPath path;
    if (!FindPath(from, to, path)) return std::nullopt;
    return path;
}

bool NavMesh::FindPath(const Vec3& from, const Vec3& to, NavPath& path) const {
    path.corners.clear();
    path.partial = false;
    std::uint32_t startRef = 0, endRef = 0;
    const std::optional<Vec3> start = NearestPoint(from, kDefaultSearchDistance, &startRef);
    const std::optional<Vec3> end = NearestPoint(to, kDefaultSearchDistance, &endRef);
    if (!start || !end) return false;

    dtPolyRef polys[kMaxPathPolygons];
    int polyCount = 0;
    const dtStatus status = query_->findPath(startRef, endRef, &start->x, &end->x, &Filter(), polys,
                                             &polyCount, kMaxPathPolygons);
    if (dtStatusFailed(status) || polyCount == 0) return false;

    Vec3 goal = *end;
    path.partial = polys[polyCount - 1] != endRef;
    // A partial route ends inside its last polygon, at the point nearest the goal.
    if (path.partial) query_->closestPointOnPoly(polys[polyCount - 1], &end->x, &goal.x, nullptr);

    float corners[kMaxPathCorners * 3];
    int cornerCount = 0;
    query_->findStraightPath(&start->x, &goal.x, polys, polyCount, corners, nullptr, nullptr,
                             &cornerCount, kMaxPathCorners);
    path.corners.reserve(static_cast<size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i)
        path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    return true;
}

}  // namespace ab
