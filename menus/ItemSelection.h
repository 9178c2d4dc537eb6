#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ads_analytics/ProfileEvents.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class ItemCell;
class MenuController;
class NotEnoughCoins;
class PerkCell;
class Text;
struct ItemRecord;
struct QuestStats;

// What the character and weapon screens share (CharacterSelection, WeaponSelection): the cells
// under `items`, the selected item's buy and upgrade controls, its unlock and maximum-level
// notes, the perk panel and the coin balance. The subclasses say how their records are looked
// up, priced, opened, upgraded and named, and what the menu is told about a selection.
//
// Item states, as the controls show them:
//   rank-locked (rank below the record's)   locked overlay, unlock note, no buy, no upgrade
//   closed (not owned)                      closed overlay; buy button for Rank-source items
//   owned                                   upgrade button with its gain and price
//   maximum level (lvl >= 30)               no upgrade button, the maximum-level note
// Buying or upgrading with too few coins opens the coin-shortage dialog and changes nothing.
class ItemSelection : public Component {
public:
    static constexpr int kMaxLevel = 30;

    // ---- scene references ------------------------------------------------------------------
    Ref<MenuController> controller;
    Ref<GameObject> items;       // the cells, in display order
    Ref<GameObject> perksPanel;  // the PerkCells
    Ref<Text> coins;
    Ref<Text> requiredRank;  // its object shows only for a rank-locked item
    Ref<GameObject> buyBtn;
    Ref<Text> buyCost;
    Ref<NotEnoughCoins> notEnoughCoins;
    Ref<Text> upgradeValue;
    Ref<Text> upgradeCost;
    Ref<GameObject> upgradeBtn;
    Ref<Text> maxLevel;     // its object shows only at the maximum level
    Ref<Text> itemName;     // the selected item's name (may be none)
    Ref<Text> itemQuality;  // and its quality, in the quality's colour (may be none)

    // ---- state -----------------------------------------------------------------------------
    Ref<ItemCell> selectedCell;

    // Shows the screen and selects the cell of the stored selection (none when no cell has
    // that name).
    void Active();
    // Opens the selected item for its price.
    void Buy();
    // Raises the selected item one level for its upgrade price.
    void Upgrade();

    void Update() override;

protected:
    // Selects `cell` and refreshes the screen (CharacterSelected / WeaponSelected).
    void Select(ItemCell& cell);
    // Walks the perk panel's PerkCells (UpdatePerksPanel): `fill` sets a cell's value for the
    // selected record and says whether the cell shows at all.
    void FillPerkCells(const std::function<bool(PerkCell&)>& fill) const;

    virtual Text* LevelText() const = 0;
    virtual std::string StoredSelection() const = 0;
    // The item's kind in coin bookkeeping and analytics ("skin" or "weapon").
    virtual ProfileEvents::ItemType Type() const = 0;
    virtual int UpgradePrice(const ItemCell& cell) const = 0;
    virtual int UpgradeGain(const ItemCell& cell) const = 0;
    virtual void OpenItem(const ItemCell& cell) = 0;
    virtual void UpgradeItem(const ItemCell& cell) = 0;
    virtual void CountUpgrade(QuestStats& stats) const = 0;
    // Tells the menu (OnCharacterSelected / OnWeaponSelected) and fills the perk panel.
    virtual void Announce(const ItemCell& cell, bool isAllowed) = 0;
    virtual void FillPerks(const ItemCell& cell) = 0;
    // The selection's sound (a clip drawn from the character's or weapon's list).
    virtual void PlaySelectSound() const = 0;

private:
    void ShowShortage();
    static void PlayUpgradeSound();
};

}  // namespace ab
