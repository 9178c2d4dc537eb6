#pragma once

#include "menus/ItemSelection.h"

namespace ab {

class WeaponCell;
struct WeaponData;

// The weapon screen, the twin of the character screen. Perk cells: AttackSpeed (the record's
// speed) and Damage (its damage at its level) always show; any other modificator, Regen
// included, shows the first such perk of the record as a percentage, else hides.
class WeaponSelection : public ItemSelection {
public:
    Ref<Text> weaponLevel;

    void WeaponSelected(WeaponCell* cell);
    void UpdatePerksPanel(const WeaponData& record);

protected:
    Text* LevelText() const override { return weaponLevel.get(); }
    std::string StoredSelection() const override;
    ProfileEvents::ItemType Type() const override { return ProfileEvents::ItemType::Weapon; }
    int UpgradePrice(const ItemCell& cell) const override;
    int UpgradeGain(const ItemCell& cell) const override;
    void OpenItem(const ItemCell& cell) override;
    void UpgradeItem(const ItemCell& cell) override;
    void CountUpgrade(QuestStats& stats) const override;
    void Announce(const ItemCell& cell, bool isAllowed) override;
    void FillPerks(const ItemCell& cell) override;
    void PlaySelectSound() const override;
};

}  // namespace ab
