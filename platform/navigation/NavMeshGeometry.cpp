/*
 * Collects floor and obstacle triangles into one shared vertex list, with a separate index list
 * for each kind. Every Add call ends in Append, which checks a mesh before it stores anything and,
 * if the mesh is bad, keeps only the first message. Validate is meant for after the last Add: it
 * returns that message if there is one, then checks the stored lists themselves, since they are
 * public and may have been filled without the Add calls.
 */
#include "platform/navigation/NavMeshGeometry.h"

#include <cmath>

#include <fmt/format.h>

namespace ab {

void NavMeshGeometry::AddFloorRect(float x0, float z0, float x1, float z1, float y) {
    const Vec3 corners[] = {{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}};
    // With x0 < x1 and z0 < z1 both triangles face up; reversing one range turns them over, which
    // is allowed because floor may have either winding.
    const int quad[] = {0, 2, 1, 0, 3, 2};
    AddFloorMesh(corners, quad);
}

void NavMeshGeometry::AddObstacleBox(const Vec3& center, const Vec3& halfExtents,
                                     const Quat& rotation) {
    Vec3 corners[8];
    // Each bit of i picks the sign on one axis: bit 0 is x, bit 1 is y, bit 2 is z. Corner 5
    // (binary 101) is therefore +x, -y, +z, and the face table below relies on this numbering.
    for (int i = 0; i < 8; ++i) {
        const Vec3 local{(i & 1) ? halfExtents.x : -halfExtents.x,
                         (i & 2) ? halfExtents.y : -halfExtents.y,
                         (i & 4) ? halfExtents.z : -halfExtents.z};
        corners[i] = center + rotation * local;
    }
    // Two triangles per face; Recast rasterises solids from any winding.
    const int faces[] = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                         2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    AddObstacleMesh(corners, faces);
}

void NavMeshGeometry::AddFloorMesh(std::span<const Vec3> meshVertices,
                                   std::span<const int> indices) {
    Append("floor", floorIndices, meshVertices, indices);
}

void NavMeshGeometry::AddObstacleMesh(std::span<const Vec3> meshVertices,
                                      std::span<const int> indices) {
    Append("obstacle", obstacleIndices, meshVertices, indices);
}

void NavMeshGeometry::Append(const char* what, std::vector<int>& target,
                             std::span<const Vec3> meshVertices, std::span<const int> indices) {
    // A bad mesh is left out whole and remembered: Validate reports it, so the build fails
    // with a message instead of quietly walking on half an arena.
    if (indices.size() % 3 != 0) {
        if (appendError_.empty())
            appendError_ = fmt::format(
                "navigation geometry: a {} mesh has {} indices, not whole "
                "triangles",
                what, indices.size());
        return;
    }
    // All indices are checked before the first insert, so a rejected mesh leaves neither stray
    // vertices nor half its triangles behind.
    for (size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] < 0 || static_cast<size_t>(indices[i]) >= meshVertices.size()) {
            if (appendError_.empty())
                appendError_ = fmt::format(
                    "navigation geometry: a {} mesh's index {} is {} "
                    "(expected 0 to {})",
                    what, i, indices[i], static_cast<long>(meshVertices.size()) - 1);
            return;
        }
    }
    // Incoming indices count from the mesh's own first vertex: with 4 vertices already stored, its
    // index 2 becomes 6. The base must be read before the insert changes the size.
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), meshVertices.begin(), meshVertices.end());
    for (int i : indices)
        target.push_back(base + i);
}

std::string NavMeshGeometry::Validate() const {
    if (!appendError_.empty()) return appendError_;
    if (floorIndices.empty()) return "navigation geometry: no floor triangles";
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vec3& v = vertices[i];
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
            return fmt::format("navigation geometry: vertex {} is not a finite point", i);
    }
    const struct {
        const char* name;
        const std::vector<int>& list;
    } lists[] = {{"floor", floorIndices}, {"obstacle", obstacleIndices}};
    for (const auto& l : lists) {
        if (l.list.size() % 3 != 0)
            return fmt::format("navigation geometry: {} index count {} is not a multiple of 3",
                               l.name, l.list.size());
        for (size_t i = 0; i < l.list.size(); ++i) {
            const int index = l.list[i];
            if (index < 0 || static_cast<size_t>(index) >= vertices.size())
                return fmt::format("navigation geometry: {} index {} is {} (expected 0 to {})",
                                   l.name, i, index, static_cast<long>(vertices.size()) - 1);
        }
    }
    return {};
}

}  // namespace ab
