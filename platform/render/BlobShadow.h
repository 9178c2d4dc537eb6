#pragma once

#include "platform/scene/Component.h"

namespace ab {

// A soft round shadow on the ground under its object (the object's position is taken as the
// feet). Character models carry one so a pose never changes the shadow; it follows the object
// down when a defeated bot sinks into the floor.
class BlobShadow : public Component {
public:
    BlobShadow() = default;
    explicit BlobShadow(float radius, float opacity = kDefaultOpacity)
        : radius(radius), opacity(opacity) {}

    static constexpr float kDefaultOpacity = 0.45f;

    float radius = 0.55f;             // world units
    float opacity = kDefaultOpacity;  // darkness at the centre, 0..1
};

}  // namespace ab
