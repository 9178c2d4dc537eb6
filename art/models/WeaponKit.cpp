/*
 * Turns lengths given along the weapon's z axis into centred, scaled and rotated primitives under
 * one root. Only references to the model kit and the root are held, so both must outlive this
 * object.
 */
#include "art/models/WeaponKit.h"

#include "platform/render/MeshPrimitives.h"

namespace ab {

using P = MeshPrimitives;

// The mesh has its length on Y, so pitch 90 lays it along Z: -0.1 to 0.09 gives centre -0.005 and
// length 0.19. z0 must be below z1 or the length turns negative.
void WeaponKit::Rod(const char* name, const std::shared_ptr<Material>& m, float z0, float z1,
                    float d) const {
    kit_.Part(root_, name, P::Cylinder(), m, {0, 0, (z0 + z1) / 2}, {d, z1 - z0, d}, {90, 0, 0});
}

void WeaponKit::Blade(const char* name, const std::shared_ptr<Material>& m, float z0, float z1,
                      float width, float thickness, float x, float yaw) const {
    kit_.Part(root_, name, P::Box(), m, {x, 0, (z0 + z1) / 2}, {width, thickness, z1 - z0},
              {0, yaw, 0});
}

// The half-length offset is turned by yaw too, so the base stays at (x, z0) whichever way the tip
// points: z0 -0.85, length 0.16 and yaw 180 put the centre at -0.93.
void WeaponKit::Tip(const char* name, const std::shared_ptr<Material>& m, float z0, float length,
                    float width, float thickness, float x, float yaw) const {
    // The pyramid's apex (+Y) turned to +Z.
    const Vec3 along = ModelKit::Euler({0, yaw, 0}) * Vec3{0, 0, length / 2};
    kit_.Part(root_, name, P::Pyramid(), m, Vec3{x, 0, z0} + along, {width, length, thickness},
              {90, yaw, 0});
}

// Left unrotated, the cylinder keeps its axis on Y, so width runs along x and height along z.
void WeaponKit::Bit(const char* name, const std::shared_ptr<Material>& m, float x, float z,
                    float width, float height, float thickness) const {
    kit_.Part(root_, name, P::Cylinder(), m, {x, 0, z}, {width, thickness, height});
}

void WeaponKit::Ball(const char* name, const std::shared_ptr<Material>& m, float z, float d) const {
    kit_.Part(root_, name, P::Sphere(), m, {0, 0, z}, Vec3{d});
}

void WeaponKit::Band(const char* name, const std::shared_ptr<Material>& m, float z, float d) const {
    kit_.Part(root_, name, P::Torus(0.2f), m, {0, 0, z}, Vec3{d}, {90, 0, 0});
}

void WeaponKit::Piece(const char* name, const std::shared_ptr<const Mesh>& mesh,
                      const std::shared_ptr<Material>& m, const Vec3& pos, const Vec3& size,
                      const Vec3& euler) const {
    kit_.Part(root_, name, mesh, m, pos, size, euler);
}

void WeaponKit::TipMarker(float z) const {
    kit_.Joint(root_, "Tip", {0, 0, z});
}

}  // namespace ab
