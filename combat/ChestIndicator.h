#pragma once

#include "platform/scene/Component.h"

namespace ab {

// The bar over a chest: the fraction of its hits left (1 untouched, 0.5 after the first hit).
// The chest writes `health` and moves the indicator; the battle UI draws it.
class ChestIndicator : public Component {
public:
    float health = 1.f;  // fill 0..1
};

}  // namespace ab
