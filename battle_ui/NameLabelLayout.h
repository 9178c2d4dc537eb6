#pragma once

#include <vector>

#include "battle_ui/LabelStacking.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Canvas;
class PlayerUi;
class RectTransform;
class Transform;

// Keeps the floating names and health bars of the combatants readable (LabelStacking): after
// movement every frame it lifts a label that would cover another above it, eased so that a
// label does not jump as fighters shuffle, fades a label it cannot place and one under a panel
// of the top HUD or a kill-feed row, and leaves the user's own label where it is, fully drawn.
//
// It works on the PlayerUi of every object tagged "Player" or "Bot" and draws nothing itself;
// put it on an object created after the combatants, so it runs after their UI has followed
// them. `panels` are the HUD widgets to keep clear; Start adds the top HUD's chips (the
// children of "TopHud" that draw an image) and the rows of the kill feed ("BattleHud/KillFeed")
// when those exist. Headless runs (nothing drawn) skip it.
class NameLabelLayout : public Component {
public:
    static constexpr int kMaxLabels = 64;
    static constexpr float kLiftSpeed = 600.f;  // canvas units per second a label eases by

    std::vector<Ref<RectTransform>> panels;
    Ref<Transform> feed;  // its active children are panels too

    void Start() override;
    void LateUpdate() override;

private:
    void Gather();
    void Apply(PlayerUi& ui, const LabelStacking::Label& label, float step) const;

    Ref<Canvas> canvas_;
    std::vector<LabelStacking::Label> labels_;
    std::vector<PlayerUi*> owners_;  // by label id
    std::vector<LabelStacking::Box> hud_;
    float ceiling_ = 1e9f;  // the canvas top, canvas units
};

}  // namespace ab
