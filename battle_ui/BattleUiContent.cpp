/*
 * Copies the combat content and wraps the combatant and pickup indicator templates present in it
 * with their battle widgets, leaving the caller's content as it was.
 */
#include "battle_ui/BattleUiContent.h"

#include "battle_ui/BattleUiTemplates.h"
#include "combat/CombatContent.h"

namespace ab {

std::shared_ptr<const CombatContent> BattleUiContent::Dress(
    std::shared_ptr<const CombatContent> combat) {
    // `combat` must not be null, since it is dereferenced here; a template it lacks stays null.
    auto dressed = std::make_shared<CombatContent>(*combat);
    if (dressed->combatant)
        dressed->combatant = BattleUiTemplates::WithPlayerUi(dressed->combatant);
    if (dressed->tutorialCombatant)
        dressed->tutorialCombatant = BattleUiTemplates::WithPlayerUi(dressed->tutorialCombatant);
    if (dressed->chestIndicator)
        dressed->chestIndicator = BattleUiTemplates::ChestBar(dressed->chestIndicator);
    if (dressed->runeIndicator)
        dressed->runeIndicator = BattleUiTemplates::RuneTimer(dressed->runeIndicator);
    return dressed;
}

}  // namespace ab
