/*
 * Turns triangle soup into a one-tile Detour mesh in a single pass. Settings and geometry are
 * validated first, then the grid size is checked before anything large is allocated. The triangles
 * then pass through Recast's stages, each consuming the result of the one before: voxel spans,
 * compact field, regions, contours, polygons and height detail. The last two are packed into one
 * Detour data block, which the returned NavMesh ends up owning. Intermediate results sit in owning
 * pointers, so an early return with an error frees whatever was built so far.
 */
#include "platform/navigation/NavMeshBuilder.h"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "DetourNavMesh.h"
#include "DetourNavMeshBuilder.h"
#include "Recast.h"
#include "platform/core/Mathf.h"
#include "platform/navigation/DetourSortLink.h"

namespace ab {

namespace {

constexpr unsigned short kWalkFlag = 1;  // every polygon; Detour's default filter needs a flag

// Keeps Recast's own complaints so a failed step can say what went wrong.
class BuildContext : public rcContext {
public:
    BuildContext() : rcContext(true) {}
    std::string lastMessage;

protected:
    // Progress messages are dropped, and each warning or error replaces the one before it, so
    // StepFailed reports the latest.
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category != RC_LOG_PROGRESS) lastMessage.assign(msg, static_cast<size_t>(len));
    }
};

// The free function is a template argument, so the deleter holds no state. Recast objects must go
// back through their own free functions, not through delete.
template <typename T, void (*Free)(T*)>
struct RecastDeleter {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastDeleter<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield,
                    RecastDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, RecastDeleter<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastDeleter<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail =
    std::unique_ptr<rcPolyMeshDetail, RecastDeleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

NavMeshBuildResult Fail(std::string message) {
    return NavMeshBuildResult{nullptr, std::move(message)};
}

// Gives, for example, "navigation mesh: tracing the outlines failed: " and Recast's message, or
// stops after "failed" when nothing was logged.
NavMeshBuildResult StepFailed(const char* step, const BuildContext& ctx) {
    return Fail(fmt::format("navigation mesh: {} failed{}{}", step,
                            ctx.lastMessage.empty() ? "" : ": ", ctx.lastMessage));
}

// Converts world lengths to whole cells, rounding against the agent: height and radius up, climb
// down. The defaults give a height of 2.0 / 0.1 = 20 cells, a climb of 4, a radius of 0.5 / 0.25 =
// 2 and edges of at most 48 cells. Region sizes are side lengths and are squared into areas, so 8
// becomes 64 cells and 20 becomes 400.
rcConfig MakeConfig(const NavMeshSettings& s, const float* bmin, const float* bmax) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    // The small amount taken off stops float error from costing a whole extra cell: a quotient of
    // 2.00001 still rounds up to 2, not 3.
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize - 1e-4f));
    cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / s.cellSize);
    cfg.maxSimplificationError = s.edgeMaxError;
    cfg.minRegionArea = static_cast<int>(s.regionMinSize * s.regionMinSize);
    cfg.mergeRegionArea = static_cast<int>(s.regionMergeSize * s.regionMergeSize);
    cfg.maxVertsPerPoly = s.maxVertsPerPoly;
    // Values under 0.9 switch height sampling off. Otherwise cells become world units, so the
    // default 6 gives 1.5.
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0 : s.cellSize * s.detailSampleDistance;
    cfg.detailSampleMaxError = s.cellHeight * s.detailSampleMaxError;
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    // Room above the highest triangle for the character standing on it.
    cfg.bmax[1] += s.agentHeight;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

// Floor triangles are walkable when flat enough, whichever way they wind; obstacles never are.
std::vector<unsigned char> TriangleAreas(const NavMeshGeometry& g, float maxSlopeDegrees) {
    // The upward part of a unit normal is the cosine of the slope. For 45 degrees the limit is
    // about 0.7070, the margin letting a slope of exactly 45 pass despite rounding.
    const float minUp = Mathf::Cos(maxSlopeDegrees * 3.14159265f / 180.f) - 1e-4f;
    std::vector<unsigned char> areas;
    areas.reserve(g.floorIndices.size() / 3 + g.obstacleIndices.size() / 3);
    for (size_t t = 0; t + 2 < g.floorIndices.size(); t += 3) {
        const Vec3& a = g.vertices[g.floorIndices[t]];
        const Vec3 n = glm::cross(g.vertices[g.floorIndices[t + 1]] - a,
                                  g.vertices[g.floorIndices[t + 2]] - a);
        const float len = glm::length(n);
        // A triangle without area has a zero normal; testing the length first avoids dividing by
        // zero and leaves it unwalkable. The absolute value makes the winding irrelevant.
        const bool flat = len > 0 && std::abs(n.y) / len >= minUp;
        areas.push_back(flat ? RC_WALKABLE_AREA : RC_NULL_AREA);
    }
    // Obstacles get their entries after the floor's, matching the order in which Build joins the
    // two index lists.
    areas.resize(areas.size() + g.obstacleIndices.size() / 3, RC_NULL_AREA);
    return areas;
}

}  // namespace

NavMeshBuildResult NavMeshBuilder::Build(const NavMeshGeometry& geometry,
                                         const NavMeshSettings& settings) {
    if (std::string e = settings.Validate(); !e.empty()) return Fail(e);
    // Has to pass before the steps below, because TriangleAreas looks vertices up without checking
    // the indices.
    if (std::string e = geometry.Validate(); !e.empty()) return Fail(e);

    // Recast wants a flat float array, so this relies on Vec3 being exactly three packed floats.
    const auto* verts = reinterpret_cast<const float*>(geometry.vertices.data());
    const int vertCount = static_cast<int>(geometry.vertices.size());
    float bmin[3], bmax[3];
    rcCalcBounds(verts, vertCount, bmin, bmax);
    // Sized in double first: a far-flung vertex must give an error, not an int overflow.
    const double cellsX = (double(bmax[0]) - bmin[0]) / settings.cellSize + 1;
    // A 40 unit side at the default cell size counts as 40 / 0.25 + 1 = 161 cells.
    const double cellsZ = (double(bmax[2]) - bmin[2]) / settings.cellSize + 1;
    if (cellsX * cellsZ > double(NavMeshSettings::kMaxGridCells))
        return Fail(
            fmt::format("navigation mesh: the geometry spans {:.0f} x {:.0f} cells of {} "
                        "units, more than the grid allows; use a larger cellSize",
                        cellsX, cellsZ, settings.cellSize));
    const rcConfig cfg = MakeConfig(settings, bmin, bmax);
    // Uses the config's bounds, which already include the agent's headroom: geometry 3 units tall
    // with a 2 unit agent needs 5 / 0.1 = 50 height cells.
    if ((cfg.bmax[1] - cfg.bmin[1]) / cfg.ch > RC_SPAN_MAX_HEIGHT)
        return Fail(
            fmt::format("navigation mesh: the geometry is {} units tall, too tall for "
                        "cellHeight {}",
                        cfg.bmax[1] - cfg.bmin[1], cfg.ch));

    // One index list in Recast's order: floor triangles, then obstacles.
    std::vector<int> tris(geometry.floorIndices);
    tris.insert(tris.end(), geometry.obstacleIndices.begin(), geometry.obstacleIndices.end());
    const std::vector<unsigned char> areas = TriangleAreas(geometry, settings.agentMaxSlope);
    const int triCount = static_cast<int>(tris.size() / 3);

    BuildContext ctx;
    Heightfield solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                       cfg.cs, cfg.ch))
        return StepFailed("creating the voxel grid", ctx);
    if (!rcRasterizeTriangles(&ctx, verts, vertCount, tris.data(), areas.data(), triCount, *solid,
                              cfg.walkableClimb))
        return StepFailed("rasterising the triangles", ctx);
    // This filter can make an unwalkable span walkable when one just below it is walkable and
    // within climbing reach. It therefore runs before the next two, which only take walkability
    // away at ledges and under low ceilings.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    CompactHeightfield chf(rcAllocCompactHeightfield());
    if (!chf ||
        !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return StepFailed("compacting the voxel grid", ctx);
    // The compact field carries all that later stages need, so the larger voxel grid is released
    // early.
    solid.reset();
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf))
        return StepFailed("keeping the agent radius from walls", ctx);
    // Regions are grown from the distance field, so it must be built first, and after erosion so
    // that it measures the shrunken area. The border size is 0 because there is only one tile.
    if (!rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return StepFailed("partitioning the walkable area", ctx);

    ContourSet contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return StepFailed("tracing the outlines", ctx);
    PolyMesh pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh))
        return StepFailed("building the polygons", ctx);
    PolyMeshDetail dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist,
                                         cfg.detailSampleMaxError, *dmesh))
        return StepFailed("sampling the surface heights", ctx);
    if (pmesh->npolys == 0)
        return Fail(
            "navigation mesh: no walkable surface is left (is the floor smaller than the "
            "agent, or covered by obstacles?)");
    // Detour's tile builder also refuses this many vertices, but without saying why.
    if (pmesh->nverts >= 0xffff)
        return Fail(fmt::format("navigation mesh: {} vertices are more than one tile can hold",
                                pmesh->nverts));

    std::vector<unsigned short> flags(static_cast<size_t>(pmesh->npolys), kWalkFlag);
    // The parameters only borrow the arrays of pmesh, dmesh and flags, which must stay alive until
    // dtCreateNavMeshData has copied them.
    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = flags.data();
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Detour takes these three in world units, hence the settings' values and not the cell counts
    // in cfg.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    // The tree's polygons are ordered by the game's own stable qsort on every platform; asking
    // for the definition keeps it in the program.
    static_cast<void>(DetourSortLink::Definition());

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize))
        return Fail("navigation mesh: packing the polygons into a Detour tile failed");
    dtNavMesh* mesh = dtAllocNavMesh();
    if (!mesh) {
        dtFree(data);
        return Fail("navigation mesh: out of memory");
    }
    // With DT_TILE_FREE_DATA the mesh owns the data block once init succeeds. After a failure it
    // does not, so both are freed here.
    if (dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        dtFreeNavMesh(mesh);
        return Fail("navigation mesh: Detour refused the tile");
    }
    // The walkable extent, from the polygon corners (the grid's bounds are wider).
    Vec3 lo{std::numeric_limits<float>::max()}, hi{-std::numeric_limits<float>::max()};
    for (int i = 0; i < pmesh->nverts; ++i) {
        const unsigned short* v = &pmesh->verts[i * 3];
        // Polygon corners are stored as cell counts from the mesh's minimum corner: 40 in x at
        // 0.25 is 10 units along, 3 in y at 0.1 is 0.3 up.
        const Vec3 p{pmesh->bmin[0] + v[0] * cfg.cs, pmesh->bmin[1] + v[1] * cfg.ch,
                     pmesh->bmin[2] + v[2] * cfg.cs};
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // The constructor is private and open to this class as a friend, which std::make_shared could
    // not use.
    return NavMeshBuildResult{
        std::shared_ptr<const NavMesh>(new NavMesh(mesh, settings, pmesh->npolys, lo, hi)), {}};
}

}  // namespace ab
