/*
 * Takes over the vertex and index data, assigns the id and computes the bounds once, since the
 * geometry never changes afterwards.
 */
#include "platform/render/Mesh.h"

#include <atomic>
#include <cassert>

#include <glm/geometric.hpp>

namespace ab {

namespace {
// Atomic, so meshes built on different threads still get distinct ids.
std::atomic<std::uint64_t> nextMeshId{1};
}

Mesh::Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices)
    : name_(std::move(name)),
      id_(nextMeshId++),
      vertices_(std::move(vertices)),
      indices_(std::move(indices)) {
    assert(indices_.size() % 3 == 0 && "a mesh is a list of triangles");
    for ([[maybe_unused]] std::uint32_t i : indices_)
        assert(i < vertices_.size() && "mesh index out of range");
    for (const MeshVertex& v : vertices_)
        bounds_.Encapsulate(v.position);
    // Half the box's diagonal; a mesh without vertices keeps radius 0.
    if (!bounds_.empty()) boundingRadius_ = glm::length(bounds_.max - bounds_.center());
}

}  // namespace ab
