#pragma once

#include "platform/scene/Component.h"

namespace ab {

// A character put on show (the revive offer's portrait): an object named exactly like a
// catalogue character that builds that character's model under itself the first time it is
// shown, so a screen can hold one placeholder per character without building twenty models.
class DisplayModel : public Component {
public:
    void OnEnable() override;
    bool built() const { return built_; }

private:
    bool built_ = false;
};

}  // namespace ab
