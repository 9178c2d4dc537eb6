/*
 * Folds local values into a world pose, from the object up to its root.
 */
#include "platform/physics/WorldPose.h"

#include "platform/scene/Transform.h"

namespace ab {

WorldPose WorldPose::Of(const Transform& transform) {
    WorldPose pose{transform.localPosition(), transform.localRotation(), transform.localScale()};
    for (const Transform* p = transform.parent(); p; p = p->parent()) {
        // A child at x = 1 under an unrotated parent at x = 5 with scale 2 lands at x = 7.
        pose.position = p->localPosition() + p->localRotation() * (p->localScale() * pose.position);
        pose.rotation = p->localRotation() * pose.rotation;
        pose.scale = p->localScale() * pose.scale;
    }
    return pose;
}

}  // namespace ab
