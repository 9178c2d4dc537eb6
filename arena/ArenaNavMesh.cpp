/*
 * Collects a layout's floors and solids as navigation geometry and builds the mesh that the
 * scene's NavMeshSurface receives. Geometry only converts; Build calls it, runs the builder and
 * then tests the result against the spawn points. The layout is expected to have passed parsing,
 * so sizes and positions are not checked again.
 */
#include "arena/ArenaNavMesh.h"

#include <string>

#include "arena/ArenaDimensions.h"
#include "arena/ArenaLayout.h"
#include "platform/core/JsonNode.h"
#include "platform/navigation/NavMeshBuilder.h"

namespace ab {
namespace {

void AddRect(NavMeshGeometry& g, const ArenaLayout::Rect& r) {
    // The y of these corners is the world z, so the four values go in as x, z, x, z.
    const Vec2 lo = r.center - r.size * 0.5f, hi = r.center + r.size * 0.5f;
    g.AddFloorRect(lo.x, lo.y, hi.x, hi.y);
}

void AddBox(NavMeshGeometry& g, const ArenaLayout::Box& b) {
    // Obstacle boxes take half extents, hence the halved size.
    g.AddObstacleBox(b.center, b.size * 0.5f, Mathf::YawDegrees(b.yawDegrees));
}

}  // namespace

NavMeshGeometry ArenaNavMesh::Geometry(const ArenaLayout& layout) {
    NavMeshGeometry g;
    for (const auto& floor : layout.floors)
        AddRect(g, floor);
    AddRect(g, layout.bonusIsland.floor);
    for (const auto& wall : layout.walls)
        AddBox(g, wall);
    for (const auto& obstacle : layout.obstacles)
        AddBox(g, obstacle);
    const Vec3 chest = ArenaDimensions::kChestSize;
    // A chest's position is on the floor, so its box is lifted by half its height: 0.45 for a
    // chest 0.9 high.
    for (const auto& c : layout.chests)
        g.AddObstacleBox(c.position + Vec3{0, chest.y * 0.5f, 0}, chest * 0.5f,
                         Mathf::YawDegrees(c.yawDegrees));
    return g;
}

std::shared_ptr<const NavMesh> ArenaNavMesh::Build(const ArenaLayout& layout) {
    const NavMeshBuildResult result = NavMeshBuilder::Build(Geometry(layout));
    if (!result.ok()) throw ContentError(layout.file, "", "navigation mesh: " + result.error);
    // A spawn point can satisfy the layout's clearance rules and still miss the mesh, for example
    // when a wall or chest covers it, since those rules look only at floors and obstacles.
    for (size_t i = 0; i < layout.spawns.size(); ++i)
        if (!result.mesh->IsOnMesh(layout.spawns[i]))
            throw ContentError(layout.file, "/spawns/" + std::to_string(i),
                               "expected a spawn point on the navigation mesh");
    return result.mesh;
}

}  // namespace ab
