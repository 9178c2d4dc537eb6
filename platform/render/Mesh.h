#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Mathf.h"
#include "platform/render/RenderBounds.h"

namespace ab {

// One vertex: position in mesh space (world units before the object's scale) and unit normal.
struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
};

// Triangle geometry kept on the CPU; the GL renderer uploads it once per mesh and keys its cache
// by id(). Triangles are listed counter-clockwise around their outward normal (the right-hand
// rule: normal = (b - a) x (c - a)). Meshes are immutable once built and shared between
// renderers through std::shared_ptr<const Mesh>.
class Mesh {
public:
    // Every index must name a vertex and the index count must be a multiple of 3 (asserted).
    Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const std::string& name() const { return name_; }
    std::uint64_t id() const { return id_; }  // unique per process, never reused
    const std::vector<MeshVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    int triangleCount() const { return static_cast<int>(indices_.size() / 3); }

    const RenderBounds& bounds() const { return bounds_; }
    // The smallest sphere around bounds() (centre in mesh space, radius in mesh units), for
    // culling.
    Vec3 boundingCenter() const { return bounds_.center(); }
    float boundingRadius() const { return boundingRadius_; }

private:
    std::string name_;
    std::uint64_t id_;
    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    RenderBounds bounds_;
    float boundingRadius_ = 0;
};

}  // namespace ab
