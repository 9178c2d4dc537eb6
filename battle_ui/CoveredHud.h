#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Canvas;

// Puts parts of the battle HUD away while a panel that keeps the controls is on top (the
// in-battle menu, an offer, the result screen): the listed canvases stop drawing and taking the
// pointer, after movement every frame, and come back when the panel goes. The on-screen
// controls and the floating bars and names would otherwise show through a panel's shade, or
// over the character the revive offer shows.
class CoveredHud : public Component {
public:
    std::vector<Ref<Canvas>> canvases;

    void LateUpdate() override;
};

}  // namespace ab
