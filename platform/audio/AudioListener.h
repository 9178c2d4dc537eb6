#pragma once

#include "platform/scene/Component.h"

namespace ab {

// The ears of the scene (on the camera): positioned sounds are heard relative to this object's
// position and its right-hand side. The most recently enabled listener is the one in use.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ab
