#pragma once

#include "platform/physics/Collider.h"

namespace ab {

// A box of `size` (full edge lengths, object-local axes) around `center` (object-local), scaled
// per axis by the object's absolute world scale. It turns with the object's yaw only: the world
// box stands upright whatever the pitch and roll (walls, chests and arena blocks stand upright).
class BoxCollider : public Collider {
public:
    explicit BoxCollider(const Vec3& size = Vec3{1}, const Vec3& center = Vec3{0})
        : center_(center), size_(size) {}

    const Vec3& center() const { return center_; }  // object-local
    void SetCenter(const Vec3& value) {
        center_ = value;
        ShapeChanged();
    }
    const Vec3& size() const { return size_; }  // each >= 0
    void SetSize(const Vec3& value) {
        size_ = value;
        ShapeChanged();
    }

    Kind kind() const override { return Kind::Box; }
    WorldShape ShapeAt(const WorldPose& pose) const override;

private:
    Vec3 center_;
    Vec3 size_;
};

}  // namespace ab
