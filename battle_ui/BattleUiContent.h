#pragma once

#include <memory>

namespace ab {

class CombatContent;

// The combat content of a battle that shows the HUD: a copy of `combat` whose combatant template
// carries a PlayerUi (BattleUiTemplates::WithPlayerUi) and whose chest and rune indicator
// templates carry their widgets. Hand it to the arena content (ArenaContent::Load) so every
// arena scene is built with it.
class BattleUiContent {
public:
    static std::shared_ptr<const CombatContent> Dress(std::shared_ptr<const CombatContent> combat);
};

}  // namespace ab
