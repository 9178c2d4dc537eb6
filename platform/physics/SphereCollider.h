#pragma once

#include "platform/physics/Collider.h"

namespace ab {

// A ball around `center` (object-local) of `radius` world units before scaling. The world radius
// is `radius` times the largest of the object's absolute world scales.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, const Vec3& center = Vec3{0})
        : center_(center), radius_(radius) {}

    const Vec3& center() const { return center_; }  // object-local
    void SetCenter(const Vec3& value) {
        center_ = value;
        ShapeChanged();
    }
    float radius() const { return radius_; }  // >= 0
    void SetRadius(float value) {
        radius_ = value;
        ShapeChanged();
    }

    Kind kind() const override { return Kind::Sphere; }
    WorldShape ShapeAt(const WorldPose& pose) const override;

private:
    Vec3 center_;
    float radius_;
};

}  // namespace ab
