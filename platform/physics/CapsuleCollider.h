#pragma once

#include "platform/physics/Collider.h"

namespace ab {

// An upright capsule: a cylinder with half-ball ends whose axis runs along the object's up
// direction through `center` (object-local). `height` is the full length, ends included; a
// height below 2 × radius gives a ball. Scaled by the object: the radius by the larger of the
// absolute x and z world scales, the height by the absolute y scale. A combatant's body is one
// of these, standing on the ground (center = (0, height / 2, 0)).
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2.f, const Vec3& center = Vec3{0})
        : center(center), radius(radius), height(height) {}

    Vec3 center;
    float radius;  // >= 0
    float height;  // >= 0

    Kind kind() const override { return Kind::Capsule; }
    WorldShape ShapeAt(const WorldPose& pose) const override;
    ShapeParameters shapeParameters() const override {
        return {center.x, center.y, center.z, radius, height, 0.f, 0.f};
    }
};

}  // namespace ab
