#pragma once

#include "platform/scene/Component.h"

namespace ab {

// Bobs the user's marker (an arrow over its name) up and down by BattleUiLook::kMarkerBob
// canvas units at kMarkerBobHz, from the game clock, about where it was placed.
class UserMarker : public Component {
public:
    void Awake() override;
    void Update() override;

private:
    float baseY_ = 0.f;
};

}  // namespace ab
