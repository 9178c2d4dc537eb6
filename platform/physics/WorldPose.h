#pragma once

#include "platform/core/Mathf.h"

namespace ab {

class Transform;

// An object's world position, rotation and scale, composed from its transform and its parents'
// local values in one walk up the chain (cheaper than asking the transform for each separately).
// Scales compose per axis, as `Transform::lossyScale` does.
struct WorldPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    static WorldPose Of(const Transform& transform);

    // A point given in the object's local space (scaled, turned, moved) in world space.
    Vec3 TransformPoint(const Vec3& local) const { return position + rotation * (scale * local); }
};

}  // namespace ab
