#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Image;

// A waiting sign: a pie image that winds up clockwise over one cycle and unwinds over the
// next, for as long as its object is shown (game time).
class LoadingSpinner : public Component {
public:
    Ref<Image> arc;             // a Radial360 filled image
    float cycleSeconds = 0.9f;  // > 0

    void Update() override;
};

}  // namespace ab
