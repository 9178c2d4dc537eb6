/*
 * Gathers vertices and triangle indices in two growing arrays, then hands both to an immutable
 * Mesh. The quad and flat-triangle helpers add fresh vertices and rely on AddVertex numbering them
 * consecutively: with four vertices present, a quad gets 4 to 7 and the triangles 4-5-6 and 4-6-7.
 */
#include "platform/render/MeshBuilder.h"

#include <glm/geometric.hpp>

namespace ab {

std::uint32_t MeshBuilder::AddVertex(const Vec3& position, const Vec3& normal) {
    vertices_.push_back({position, normal});
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices_.insert(indices_.end(), {a, b, c});
}

void MeshBuilder::AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
                          const Vec3& normal) {
    const std::uint32_t i = AddVertex(a, normal);
    AddVertex(b, normal);
    AddVertex(c, normal);
    AddVertex(d, normal);
    AddTriangle(i, i + 1, i + 2);
    AddTriangle(i, i + 2, i + 3);
}

void MeshBuilder::AddFlatTriangle(const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 n = Mathf::Normalize(glm::cross(b - a, c - a));
    const std::uint32_t i = AddVertex(a, n);
    AddVertex(b, n);
    AddVertex(c, n);
    AddTriangle(i, i + 1, i + 2);
}

std::shared_ptr<const Mesh> MeshBuilder::Build(std::string name) {
    auto mesh =
        std::make_shared<const Mesh>(std::move(name), std::move(vertices_), std::move(indices_));
    // Moved-from vectors have no guaranteed content, so clearing them lets the next mesh start
    // again at index 0.
    vertices_.clear();
    indices_.clear();
    return mesh;
}

}  // namespace ab
