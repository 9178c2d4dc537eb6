#pragma once

#include "menus/ItemSelection.h"

namespace ab {

class CharacterCell;
struct CharacterData;

// The character screen: browse, open, upgrade and choose the character to fight with. The
// choice is stored by the menu when the screen closes (MenuController::CharactersPressed).
// Perk cells: Health (the record's health at its level) and MoveSpeed always show; Regen shows
// the regeneration per second at that health when the record has a Regen perk; every other
// modificator shows the first such perk of the record as a percentage, else hides.
class CharacterSelection : public ItemSelection {
public:
    Ref<Text> characterLevel;

    void CharacterSelected(CharacterCell* cell);
    void UpdatePerksPanel(const CharacterData& record);

protected:
    Text* LevelText() const override { return characterLevel.get(); }
    std::string StoredSelection() const override;
    ProfileEvents::ItemType Type() const override { return ProfileEvents::ItemType::Skin; }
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
