/*
 * Places the ball in the world; mirrored axes count by size, so scale (-2, 1, 1) doubles the
 * radius.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>

namespace ab {

WorldShape SphereCollider::ShapeAt(const WorldPose& pose) const {
    const Vec3 s = glm::abs(pose.scale);
    return WorldShape::Sphere(pose.TransformPoint(center_), radius_ * std::max({s.x, s.y, s.z}));
}

}  // namespace ab
