#pragma once

#include "platform/physics/Collider.h"

namespace ab {

// A ball around `center` (object-local) of `radius` world units before scaling. The world radius
// is `radius` times the largest of the object's absolute world scales.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, const Vec3& center = Vec3{0})
        : center(center), radius(radius) {}

    Vec3 center;
    float radius;  // >= 0

    Kind kind() const override { return Kind::Sphere; }
    WorldShape ShapeAt(const WorldPose& pose) const override;
    ShapeParameters shapeParameters() const override {
        return {center.x, center.y, center.z, radius, 0.f, 0.f, 0.f};
    }
};

}  // namespace ab
