/*
 * Remembers the transform chain and shape values of a collider and later compares them by exact
 * equality. A chain that is too deep leaves depth_ at 0, as Forget does, and both checks then
 * fail.
 */
#include "platform/physics/ShapeSource.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Transform.h"

namespace ab {

void ShapeSource::Record(const Collider& collider) {
    depth_ = 0;
    const Transform* t = &collider.transform();
    int n = 0;
    for (; t && n < kLevels; t = t->parent(), ++n)
        levels_[n] = Level{t, t->localPosition(), t->localRotation(), t->localScale()};
    if (t) return;  // deeper than we keep: always recomputed
    parameters_ = collider.shapeParameters();
    depth_ = n;
}

bool ShapeSource::Matches(const Collider& collider) const {
    if (depth_ == 0) return false;
    const Transform* t = &collider.transform();
    for (int i = 0; i < depth_; ++i, t = t->parent()) {
        const Level& l = levels_[i];
        // Comparing the pointer too catches a new parent whose local values equal the old one's.
        if (t != l.transform || t->localPosition() != l.position ||
            t->localRotation() != l.rotation || t->localScale() != l.scale)
            return false;
    }
    // A parent added above the recorded top leaves t non-null.
    return t == nullptr && collider.shapeParameters() == parameters_;
}

}  // namespace ab

namespace ab {

bool ShapeSource::ParametersMatch(const Collider& collider) const {
    return depth_ != 0 && collider.shapeParameters() == parameters_;
}

}  // namespace ab
