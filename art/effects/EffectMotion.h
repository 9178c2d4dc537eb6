#pragma once

#include "platform/core/Mathf.h"
#include "platform/scene/Component.h"

namespace ab {

// Simple procedural motion for effect parts: spin about the local Y axis, bob up and down and
// pulse in size, all from the game clock (Time::time()). The pose it moves from is the object's
// local pose when the component is enabled.
class EffectMotion : public Component {
public:
    float spinDegreesPerSecond = 0;
    float bobHeight = 0;    // world units, peak offset along local Y
    float bobHz = 1;        // cycles per second
    float pulseAmount = 0;  // fraction of the scale, e.g. 0.1 = ±10 %
    float pulseHz = 1;
    float growPerSecond = 0;  // scale fraction added per second since enabled (shock waves)

    void OnEnable() override;
    void Update() override;
    // Puts the object back to its base pose, so a reused effect starts fresh.
    void OnDisable() override;

private:
    Vec3 basePosition_{0};
    Quat baseRotation_{1, 0, 0, 0};
    Vec3 baseScale_{1};
    float startTime_ = 0;
};

}  // namespace ab
