#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

// One star button of the rating dialog: its number (1..5, 1 when not set) and the filled-star
// image it shows when the rating reaches it.
class RatingStar : public Component {
public:
    Ref<GameObject> star;
    int value = 1;
};

}  // namespace ab
