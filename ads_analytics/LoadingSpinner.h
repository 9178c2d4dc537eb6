#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Image;

// A waiting sign: a ring of dots with a bright head running round it once per cycle and a
// fading tail behind it, for as long as its object is shown (game time).
class LoadingSpinner : public Component {
public:
    static constexpr float kTailAlpha = 0.2f;  // the dimmest dot

    std::vector<Ref<Image>> dots;  // in order round the ring
    float cycleSeconds = 1.0f;     // > 0

    void Update() override;
};

}  // namespace ab
