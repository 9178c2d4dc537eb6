#pragma once

#include "platform/physics/Collider.h"

namespace ab {

// A box of `size` (full edge lengths, object-local axes) around `center` (object-local), scaled
// per axis by the object's absolute world scale. It turns with the object's yaw only: the world
// box stands upright whatever the pitch and roll (walls, chests and arena blocks stand upright).
class BoxCollider : public Collider {
public:
    explicit BoxCollider(const Vec3& size = Vec3{1}, const Vec3& center = Vec3{0})
        : center(center), size(size) {}

    Vec3 center;
    Vec3 size;  // each >= 0

    Kind kind() const override { return Kind::Box; }
    WorldShape ShapeAt(const WorldPose& pose) const override;
    ShapeParameters shapeParameters() const override {
        return {center.x, center.y, center.z, size.x, size.y, size.z, 0.f};
    }
};

}  // namespace ab
