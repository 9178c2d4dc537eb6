/*
 * Checks the built-in meshes for size, position, volume, winding and normals, and that equal
 * requests return the same mesh. One table drives the geometry checks: each entry supplies a
 * function that makes the shape and the numbers it must match. The volume check catches a closed
 * shape wound inside out, while the normal check also covers open surfaces.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/render/MeshPrimitives.h"

namespace ab {
namespace {

struct PrimitiveCase {
    const char* name;
    // A plain pointer to a function without parameters. Default arguments aren't part of a
    // function's type, so shapes that take arguments need a small wrapper to fit in here.
    std::shared_ptr<const Mesh> (*make)();
    Vec3 size;      // expected bounds size
    double volume;  // enclosed volume of the ideal shape (0 = open surface); low-poly
                    // round shapes enclose up to ~10 % less
    double volumeTolerance;
};

// Adds up the signed volumes of the tetrahedra between the origin and each triangle. On a closed
// mesh the parts outside the shape cancel out, leaving a positive total for outward winding and a
// negative one for inward. The corners (1, 0, 0), (0, 1, 0), (0, 0, 1) contribute 1/6. The index
// count must be a multiple of three.
double SignedVolume(const Mesh& m) {
    double v = 0;
    const auto& vs = m.vertices();
    const auto& is = m.indices();
    for (size_t i = 0; i < is.size(); i += 3) {
        const Vec3 &a = vs[is[i]].position, &b = vs[is[i + 1]].position,
                   &c = vs[is[i + 2]].position;
        v += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return v;
}

std::shared_ptr<const Mesh> DefaultTorus() {
    return MeshPrimitives::Torus();
}
std::shared_ptr<const Mesh> DefaultRing() {
    return MeshPrimitives::Ring();
}

// The volumes are those of the ideal shapes at the given size. The capsule, for example, is a
// cylinder of radius 0.5 and height 1 plus one full sphere: 0.7854 + 0.5236 = 1.309.
const PrimitiveCase kCases[] = {
    {"Box", &MeshPrimitives::Box, {1, 1, 1}, 1.0, 1e-5},
    {"Sphere", &MeshPrimitives::Sphere, {1, 1, 1}, 0.5236, 0.06},
    {"Capsule", &MeshPrimitives::Capsule, {1, 2, 1}, 1.309, 0.13},
    {"Cylinder", &MeshPrimitives::Cylinder, {1, 1, 1}, 0.7854, 0.05},
    {"Cone", &MeshPrimitives::Cone, {1, 1, 1}, 0.2618, 0.02},
    {"Torus", &DefaultTorus, {1.2f, 0.2f, 1.2f}, 0.0987, 0.015},  // 2π²·R·r², less for 8 sides
    {"Crystal", &MeshPrimitives::Crystal, {1, 1, 1}, 1.0 / 6.0, 1e-4},
    {"Pyramid", &MeshPrimitives::Pyramid, {1, 1, 1}, 1.0 / 3.0, 1e-4},
    {"Wedge", &MeshPrimitives::Wedge, {1, 1, 1}, 0.5, 1e-4},
    {"BoxSides", &MeshPrimitives::BoxSides, {1, 1, 1}, 0, 0},
    {"Plane", &MeshPrimitives::Plane, {1, 0, 1}, 0, 0},
    {"Ring", &DefaultRing, {1, 0, 1}, 0, 0},
};

TEST(MeshPrimitives, ShapesHaveTheirSizeOutwardWindingAndMatchingNormals) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto mesh = c.make();
        ASSERT_GT(mesh->triangleCount(), 0);
        const Vec3 size = mesh->bounds().size();
        EXPECT_NEAR(size.x, c.size.x, 1e-3);
        EXPECT_NEAR(size.y, c.size.y, 1e-3);
        EXPECT_NEAR(size.z, c.size.z, 1e-3);
        EXPECT_NEAR(glm::length(mesh->bounds().center()), 0.f, 1e-3) << "centred";
        // A closed shape wound outwards encloses a positive volume of the documented size.
        if (c.volume > 0) {
            EXPECT_NEAR(SignedVolume(*mesh), c.volume, c.volumeTolerance);
        }
        const auto& vs = mesh->vertices();
        const auto& is = mesh->indices();
        int disagreeing = 0;
        for (size_t i = 0; i < is.size(); i += 3) {
            const MeshVertex &a = vs[is[i]], &b = vs[is[i + 1]], &d = vs[is[i + 2]];
            // The cross product points to the side from which the corners run counter-clockwise.
            // Only its sign against the summed corner normals matters, so neither needs to be
            // normalised. A triangle without area gives 0 and counts as disagreeing too.
            const Vec3 face = glm::cross(b.position - a.position, d.position - a.position);
            if (glm::dot(face, a.normal + b.normal + d.normal) <= 0) ++disagreeing;
        }
        EXPECT_EQ(disagreeing, 0) << "triangles facing against their normals";
        for (const MeshVertex& v : vs)
            ASSERT_NEAR(glm::length(v.normal), 1.f, 1e-4);
    }
    // The sides of a box face outwards, neither up nor down.
    EXPECT_EQ(MeshPrimitives::BoxSides()->triangleCount(), 8);
    for (const auto& v : MeshPrimitives::BoxSides()->vertices())
        EXPECT_EQ(v.normal.y, 0.f);
    // Flat surfaces face up.
    for (const auto& v : MeshPrimitives::Plane()->vertices())
        EXPECT_EQ(v.normal, Vec3(0, 1, 0));
}

TEST(MeshPrimitives, SameArgumentsShareOneMesh) {
    // Shared pointers compare by address, so this asks for the same object and not merely for
    // equal contents.
    EXPECT_EQ(MeshPrimitives::Box(), MeshPrimitives::Box());
    EXPECT_EQ(MeshPrimitives::Ring(0.7f), MeshPrimitives::Ring(0.7f));
    EXPECT_NE(MeshPrimitives::Ring(0.7f), MeshPrimitives::Ring(0.5f));
    EXPECT_NE(MeshPrimitives::Box()->id(), MeshPrimitives::Sphere()->id());
    // Out-of-range arguments are clamped, not trusted.
    EXPECT_EQ(MeshPrimitives::Torus(5.f), MeshPrimitives::Torus(0.5f));
    // The argument leaves the outer width alone: this ring is 1 wide, like the default one in the
    // table.
    EXPECT_NEAR(MeshPrimitives::Ring(0.5f)->bounds().size().x, 1.f, 1e-3);
}

}  // namespace
}  // namespace ab
