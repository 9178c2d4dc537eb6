#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"

namespace ab {

// Collects vertices and triangles for a Mesh. Flat faces get their own vertices (hard edges);
// smooth surfaces share vertices and carry their own normals.
class MeshBuilder {
public:
    // Adds a vertex and returns its index.
    std::uint32_t AddVertex(const Vec3& position, const Vec3& normal);
    // Counter-clockwise around the outward normal.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // A flat quad a-b-c-d (counter-clockwise seen from the side `normal` points to).
    void AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& normal);
    // A flat triangle with its own vertices; the normal is computed from the winding.
    void AddFlatTriangle(const Vec3& a, const Vec3& b, const Vec3& c);

    std::uint32_t vertexCount() const { return static_cast<std::uint32_t>(vertices_.size()); }
    std::shared_ptr<const Mesh> Build(std::string name);

private:
    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace ab
