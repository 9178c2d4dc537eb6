#pragma once

#include <memory>

#include "art/models/ModelKit.h"
#include "platform/render/Material.h"

namespace ab {

class Transform;

// Part helpers for weapon models, which lie along +Z from the grip at the origin (the centre
// of the fist), with the flat of blades in the XZ plane. Lengths in world units.
class WeaponKit {
public:
    WeaponKit(const ModelKit& kit, Transform& root) : kit_(kit), root_(root) {}

    // A round rod from z0 to z1.
    void Rod(const char* name, const std::shared_ptr<Material>& m, float z0, float z1,
             float diameter) const;
    // A flat blade from z0 to z1, centred on x.
    void Blade(const char* name, const std::shared_ptr<Material>& m, float z0, float z1,
               float width, float thickness, float x = 0, float yawDegrees = 0) const;
    // A pointed tip starting at z0, `length` long.
    void Tip(const char* name, const std::shared_ptr<Material>& m, float z0, float length,
             float width, float thickness, float x = 0, float yawDegrees = 0) const;
    // A flat half-moon edge (an axe bit) whose centre is at (x, z), lying in XZ.
    void Bit(const char* name, const std::shared_ptr<Material>& m, float x, float z, float width,
             float height, float thickness = 0.03f) const;
    void Ball(const char* name, const std::shared_ptr<Material>& m, float z, float diameter) const;
    // A ring around the rod at z.
    void Band(const char* name, const std::shared_ptr<Material>& m, float z, float diameter) const;
    // Any primitive at a pose.
    void Piece(const char* name, const std::shared_ptr<const Mesh>& mesh,
               const std::shared_ptr<Material>& m, const Vec3& pos, const Vec3& size,
               const Vec3& euler = Vec3{0}) const;
    // An empty marker where the striking end is (for hit effects and trails).
    void TipMarker(float z) const;

private:
    const ModelKit& kit_;
    Transform& root_;
};

}  // namespace ab
