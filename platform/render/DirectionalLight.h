#pragma once

#include "platform/core/Mathf.h"
#include "platform/scene/Component.h"

namespace ab {

// The scene's sun: light travels along its object's forward (+Z). The renderer uses the first
// active, enabled one it meets (object creation order) and a default sun when there is none.
// Ambient light is a blend from `groundAmbient` (surfaces facing down) to `skyAmbient` (facing
// up); fog fades distant surfaces towards `fogColor` between fogStart and fogEnd (world units
// from the camera; fogEnd <= fogStart switches fog off).
class DirectionalLight : public Component {
public:
    Color color{1.f, 0.96f, 0.88f, 1.f};
    float intensity = 1.f;  // multiplier of `color`, >= 0
    Color skyAmbient{0.45f, 0.50f, 0.58f, 1.f};
    Color groundAmbient{0.25f, 0.22f, 0.20f, 1.f};
    Color fogColor{0.60f, 0.70f, 0.80f, 1.f};
    float fogStart = 60.f;
    float fogEnd = 0.f;
};

}  // namespace ab
