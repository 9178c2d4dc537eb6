/*
 * Gives a capsule its world form: a segment along the turned up axis, and a radius.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

namespace ab {

WorldShape CapsuleCollider::ShapeAt(const WorldPose& pose) const {
    const Vec3 s = glm::abs(pose.scale);
    const float r = std::max(radius_, 0.f) * std::max(s.x, s.z);
    // Radius 0.5, height 2 and scale 1 give 0.5.
    const float half = std::max(0.5f * std::max(height_, 0.f) * s.y - r, 0.f);
    const Vec3 c = pose.TransformPoint(center_);
    const Vec3 up = pose.rotation * Vec3{0, half, 0};
    return WorldShape::Capsule(c - up, c + up, r);
}

}  // namespace ab
