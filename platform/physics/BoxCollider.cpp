#include "platform/physics/BoxCollider.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/Mathf.h"

namespace ab {

WorldShape BoxCollider::ShapeAt(const WorldPose& pose) const {
    // Yaw from the turned local +X, or from +Z when the object is rolled onto its side.
    float c = 1.f, s = 0.f;
    const Vec3 right = pose.rotation * Vec3{1, 0, 0};
    const Vec3 forward = pose.rotation * Vec3{0, 0, 1};
    if (const float l = Mathf::Hypot(right.x, right.z); l > 1e-4f) {
        c = right.x / l, s = -right.z / l;
    } else if (const float lf = Mathf::Hypot(forward.x, forward.z); lf > 1e-4f) {
        c = forward.z / lf, s = forward.x / lf;
    }
    const Vec3 half = 0.5f * glm::abs(size_ * pose.scale);
    return WorldShape::Box(pose.TransformPoint(center_), half, c, s);
}

}  // namespace ab
