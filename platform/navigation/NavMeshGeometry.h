#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/core/Mathf.h"

namespace ab {

// The triangles a navigation mesh is built from, in world units. Floor triangles are where
// characters may walk (where not too steep; either winding); obstacle triangles are solid and
// never walkable, not even on top, so a tall crate never grows a patch of mesh on its lid.
// Indices are triples into `vertices`. A scene builder fills one of these from the same arena
// data it makes colliders from, hands it to NavMeshBuilder and then drops it.
class NavMeshGeometry {
public:
    std::vector<Vec3> vertices;
    std::vector<int> floorIndices;
    std::vector<int> obstacleIndices;

    // A horizontal floor rectangle at height y (x and z ranges in any order).
    void AddFloorRect(float x0, float z0, float x1, float z1, float y = 0.f);
    // A solid box: centre, half sizes along its own axes, and its rotation.
    void AddObstacleBox(const Vec3& center, const Vec3& halfExtents,
                        const Quat& rotation = Quat{1, 0, 0, 0});
    // Appends a whole mesh; `indices` are triples into `meshVertices`.
    void AddFloorMesh(std::span<const Vec3> meshVertices, std::span<const int> indices);
    void AddObstacleMesh(std::span<const Vec3> meshVertices, std::span<const int> indices);

    int floorTriangleCount() const { return static_cast<int>(floorIndices.size() / 3); }
    int obstacleTriangleCount() const { return static_cast<int>(obstacleIndices.size() / 3); }

    // Empty when the geometry can be built from, otherwise what is wrong with it: no floor,
    // an index list that is not whole triangles, an index out of range, a non-finite vertex.
    std::string Validate() const;

private:
    void Append(const char* what, std::vector<int>& target, std::span<const Vec3> meshVertices,
                std::span<const int> indices);

    std::string appendError_;  // the first bad mesh handed to Add*Mesh, reported by Validate
};

}  // namespace ab
