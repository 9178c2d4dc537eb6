#pragma once

#include "platform/scene/Component.h"

namespace ab {

// Keeps its widget covering the whole window whatever its parent's rectangle: the shade behind
// a dialog or the backdrop of a screen, which sits inside the safe area with the rest of the
// screen (SafeAreaController) but should also darken the strips beside a notch. It lays the
// widget out when it starts and after every frame's updates.
class ScreenFill : public Component {
public:
    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }
    void Fit();
};

}  // namespace ab
