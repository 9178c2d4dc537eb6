#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace ab {

// The countdown over a rune point: the seconds until its next rune, as text. The rune point
// writes `timer` and moves the indicator; the battle UI draws it on the world-space canvas.
class RuneIndicator : public Component {
public:
    std::string timer;
};

}  // namespace ab
