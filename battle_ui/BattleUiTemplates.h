#pragma once

#include <memory>

#include "platform/scene/Template.h"

namespace ab {

// The templates of the battle HUD's floating and listed elements, authored in code with the
// sizes and colours of BattleUiLook. Texts take the font set of the player's language
// (Localization::FontAsset) when they are made.
class BattleUiTemplates {
public:
    // The health bar over a combatant (PlayerBarsIndicator).
    static std::shared_ptr<const Template> PlayerBars();
    // The name and health number over a combatant (PlayerTextIndicator).
    static std::shared_ptr<const Template> PlayerTexts();
    // One rising combat number (FloatingCombatText).
    static std::shared_ptr<const Template> FloatingNumber();
    // A vendor's name label (NpcIndicator).
    static std::shared_ptr<const Template> NpcLabel();
    // One kill-feed row (SummaryRow).
    static std::shared_ptr<const Template> FeedRow();

    // `combatant` with a PlayerUi on its root and its anchor above the head: the combatant
    // template of a battle that shows the floating HUD.
    static std::shared_ptr<const Template> WithPlayerUi(std::shared_ptr<const Template> combatant);
    // The pickup indicators of combat (a ChestIndicator / RuneIndicator object) with their
    // widgets: the chest's filled bar, the rune point's countdown label.
    static std::shared_ptr<const Template> ChestBar(std::shared_ptr<const Template> indicator);
    static std::shared_ptr<const Template> RuneTimer(std::shared_ptr<const Template> indicator);
};

}  // namespace ab
