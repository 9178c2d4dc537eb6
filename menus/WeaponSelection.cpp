/*
 * Supplies the weapon side of the item screen: the stored choice, prices, opening, upgrading,
 * perks and sound. Steps that need the weapon's record fetch it anew through the cell, and do
 * nothing or return 0 when there is none. OpenItem needs no record and passes on just the object's
 * name.
 */
#include "menus/WeaponSelection.h"

#include "menus/MenuController.h"
#include "menus/PerkCell.h"
#include "menus/WeaponCell.h"
#include "platform/scene/GameObject.h"
#include "profile/ArmoryManager.h"
#include "profile/Preferences.h"
#include "profile/QuestStats.h"
#include "profile/Stats.h"
#include "services/UiSoundsManager.h"

namespace ab {
namespace {

// The cast is unchecked, so the cells handed to this screen must be WeaponCell objects; another
// ItemCell type here is undefined behaviour.
const WeaponData* DataOf(const ItemCell& cell) {
    return static_cast<const WeaponCell&>(cell).Data();
}

}  // namespace

void WeaponSelection::WeaponSelected(WeaponCell* cell) {
    if (cell) Select(*cell);
}

std::string WeaponSelection::StoredSelection() const {
    return Preferences::Instance().GetWeapon();
}

int WeaponSelection::UpgradePrice(const ItemCell& cell) const {
    const WeaponData* d = DataOf(cell);
    return d ? Stats::WeaponUpgradePrice(*d) : 0;
}

int WeaponSelection::UpgradeGain(const ItemCell& cell) const {
    const WeaponData* d = DataOf(cell);
    return d ? Stats::WeaponUpgradeValue(*d) : 0;
}

void WeaponSelection::OpenItem(const ItemCell& cell) {
    ArmoryManager::Instance().OpenWeapon(cell.gameObject().name());
}

void WeaponSelection::UpgradeItem(const ItemCell& cell) {
    if (const WeaponData* d = DataOf(cell)) ArmoryManager::Instance().UpgradeWeapon(*d);
}

void WeaponSelection::CountUpgrade(QuestStats& stats) const {
    ++stats.weaponUpgrades;
}

void WeaponSelection::Announce(const ItemCell& cell, bool isAllowed) {
    const WeaponData* d = DataOf(cell);
    if (!d) return;
    if (MenuController* menu = controller.get()) menu->OnWeaponSelected(*d, isAllowed);
}

void WeaponSelection::FillPerks(const ItemCell& cell) {
    if (const WeaponData* d = DataOf(cell)) UpdatePerksPanel(*d);
}

void WeaponSelection::UpdatePerksPanel(const WeaponData& record) {
    // The callback's result tells whether this weapon has a value for the cell's kind. Attack
    // speed and damage come from the weapon itself, so they return true even without a perk. Other
    // kinds need a perk in the record; without one the cell's value is left unwritten and the
    // result is false.
    FillPerkCells([&](PerkCell& cell) {
        const Perk::Modificator kind = cell.Modificator();
        if (kind == Perk::Modificator::AttackSpeed) {
            cell.SetAttackSpeed(record.speed);
            return true;
        }
        if (kind == Perk::Modificator::Damage) {
            cell.SetValue(Stats::WeaponDamage(record));
            return true;
        }
        const Perk* first = PerkCell::FirstOf(record.perks, kind);
        if (first) cell.SetPercentageValue(first->value);
        return first != nullptr;
    });
}

void WeaponSelection::PlaySelectSound() const {
    if (UiSoundsManager* sounds = UiSoundsManager::Instance()) sounds->SelectWeapon();
}

}  // namespace ab
