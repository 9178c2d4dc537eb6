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
        : center_(center), radius_(radius), height_(height) {}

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
    float height() const { return height_; }  // >= 0
    void SetHeight(float value) {
        height_ = value;
        ShapeChanged();
    }

    Kind kind() const override { return Kind::Capsule; }
    WorldShape ShapeAt(const WorldPose& pose) const override;

private:
    Vec3 center_;
    float radius_;
    float height_;
};

}  // namespace ab
