/*
 * Supplies the character-specific steps that the shared ItemSelection logic calls on. Overrides
 * that need the record fetch it through DataOf and hand it to Stats, ArmoryManager or
 * MenuController; where there is none, they return 0 or do nothing. OpenItem passes just the
 * object's name.
 */
#include "menus/CharacterSelection.h"

#include "menus/CharacterCell.h"
#include "menus/MenuController.h"
#include "menus/PerkCell.h"
#include "platform/core/Mathf.h"
#include "platform/scene/GameObject.h"
#include "profile/ArmoryManager.h"
#include "profile/Preferences.h"
#include "profile/QuestStats.h"
#include "profile/Stats.h"
#include "services/UiSoundsManager.h"

namespace ab {
namespace {

// The cast is unchecked, so each cell handed to this screen must really be a CharacterCell.
const CharacterData* DataOf(const ItemCell& cell) {
    return static_cast<const CharacterCell&>(cell).Data();
}

}  // namespace

void CharacterSelection::CharacterSelected(CharacterCell* cell) {
    if (cell) Select(*cell);
}

std::string CharacterSelection::StoredSelection() const {
    return Preferences::Instance().GetCharacter();
}

int CharacterSelection::UpgradePrice(const ItemCell& cell) const {
    const CharacterData* d = DataOf(cell);
    return d ? Stats::CharacterUpgradePrice(*d) : 0;
}

int CharacterSelection::UpgradeGain(const ItemCell& cell) const {
    const CharacterData* d = DataOf(cell);
    return d ? Stats::CharacterUpgradeHealthValue(*d) : 0;
}

void CharacterSelection::OpenItem(const ItemCell& cell) {
    ArmoryManager::Instance().OpenCharacter(cell.gameObject().name());
}

void CharacterSelection::UpgradeItem(const ItemCell& cell) {
    if (const CharacterData* d = DataOf(cell)) ArmoryManager::Instance().UpgradeCharacter(*d);
}

void CharacterSelection::CountUpgrade(QuestStats& stats) const {
    ++stats.characterUpgrades;
}

void CharacterSelection::Announce(const ItemCell& cell, bool isAllowed) {
    const CharacterData* d = DataOf(cell);
    if (!d) return;
    if (MenuController* menu = controller.get()) menu->OnCharacterSelected(*d, isAllowed);
}

void CharacterSelection::FillPerks(const ItemCell& cell) {
    if (const CharacterData* d = DataOf(cell)) UpdatePerksPanel(*d);
}

void CharacterSelection::UpdatePerksPanel(const CharacterData& record) {
    // Computed once because both the Health cell and the Regen cell are based on it.
    const int health = Stats::CharacterHealth(record);
    // The callback returns true when it has set a value for the cell and false when the record has
    // nothing to show there. Health and MoveSpeed are answered before the perk lookup, so they
    // need no matching perk.
    FillPerkCells([&](PerkCell& cell) {
        const Perk::Modificator kind = cell.Modificator();
        if (kind == Perk::Modificator::Health) {
            cell.SetValue(health);
            return true;
        }
        if (kind == Perk::Modificator::MoveSpeed) {
            cell.SetMoveSpeed(record.speed);
            return true;
        }
        const Perk* perk = PerkCell::FirstOf(record.perks, kind);
        if (!perk) return false;
        // Regen is stored as a fraction of health: a value of 0.02 at 1200 health shows 24. Other
        // perks pass their raw value on to be shown as a percentage.
        if (kind == Perk::Modificator::Regen)
            cell.SetRegenValue(Mathf::RoundToInt(perk->value * static_cast<float>(health)));
        else
            cell.SetPercentageValue(perk->value);
        return true;
    });
}

void CharacterSelection::PlaySelectSound() const {
    if (UiSoundsManager* sounds = UiSoundsManager::Instance()) sounds->SelectCharacter();
}

}  // namespace ab
