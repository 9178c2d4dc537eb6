#pragma once

#include <array>

#include "combat/SessionUpgrades.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/ControlsRouter.h"

namespace ab {

// The level-up offers for a battle scene without the full battle flow (which opens offers
// itself): while the panel is hidden and the user has a pending choice it opens an offer; while
// an offer is open the keys 1, 2, 3 and the controller's X, Y, B pick card 1, 2, 3 (a click on
// a card does the same through its button). Those keys cast abilities otherwise, so while the
// offer is open the controls' router leaves the ability buttons alone: one press never both
// casts and picks.
class LevelUpKeys : public Component {
public:
    Ref<SessionUpgrades> upgrades;
    Ref<ControlsRouter> router;

    void Update() override;
    void OnDestroy() override { Reattach(); }

private:
    void Detach();
    void Reattach();

    std::array<Ref<Button>, 3> stashed_;
    bool detached_ = false;
};

}  // namespace ab
