#pragma once

#include <array>

#include "combat/SessionUpgrades.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/ControlsRouter.h"

namespace ab {

class Engine;

// The level-up offers' keys: while an offer is open the keys 1, 2, 3 and the controller's X, Y,
// B pick card 1, 2, 3 (a click on a card does the same through its button). Those keys cast
// abilities otherwise, so while the offer is open the controls' router leaves the ability
// buttons alone: one press never both casts and picks. A panel over the offer that keeps the
// controls (a FocusGroup: the in-battle menu, an offer) keeps these keys too. With
// `opensOffers`, for a battle scene without the battle flow (which opens offers itself), it
// also opens an offer while the panel is hidden and the user has a pending choice.
//
// Install also gives the panel a focus group, as every other panel has: the arrows, d-pad or
// left stick move between the cards and Enter, Space or A pick the outlined one. While the
// cards are shown the keyboard and controller choose, as the pointer does (the panel's shade
// takes it), so the fight's own controls rest; Space and A pick only once a card is outlined,
// so an attack pressed as the offer opens never picks a card unseen.
class LevelUpKeys : public Component {
public:
    Ref<SessionUpgrades> upgrades;
    Ref<ControlsRouter> router;
    bool opensOffers = true;

    // The keys for `panel` (an object of their own) and the panel's focus group. Call it while
    // the scene is being built.
    static LevelUpKeys* Install(Engine& engine, SessionUpgrades& panel, ControlsRouter* router,
                                bool opensOffers);

    void Update() override;
    void OnDestroy() override { Reattach(); }

private:
    void Detach();
    void Reattach();

    std::array<Ref<Button>, 3> stashed_;
    bool detached_ = false;
};

}  // namespace ab
