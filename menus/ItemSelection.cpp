/*
 * Runs the shared part of a selection screen: picking a cell, showing its state, and buying or
 * upgrading it. Select() is the centre: it reads the cell's record afresh and sets the buttons,
 * labels, highlight and perks from it. Buy() and Upgrade() act on selectedCell, change the profile
 * inside a transaction, then call Select() again so that the screen shows the new state. What
 * differs between item kinds comes from the virtual methods.
 */
#include "menus/ItemSelection.h"

#include "ads_analytics/AnalyticsProfile.h"
#include "ads_analytics/ProfileEvents.h"
#include "menus/ItemCell.h"
#include "menus/NotEnoughCoins.h"
#include "menus/PerkCell.h"
#include "platform/core/TextFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "profile/CurrencyManager.h"
#include "profile/ProfileTransaction.h"
#include "profile/QuestManager.h"
#include "services/Localization.h"
#include "services/UiSoundsManager.h"

namespace ab {
namespace {

void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

void ItemSelection::Active() {
    gameObject().SetActive(true);
    GameObject* list = items.get();
    if (!list) return;
    const std::string stored = StoredSelection();
    for (Transform* child : list->transform().children()) {
        // The first child with the stored name ends the search, even if it has no ItemCell; the
        // selection is then left as it was.
        if (child->gameObject().name() != stored) continue;
        if (ItemCell* cell = child->gameObject().GetComponent<ItemCell>()) Select(*cell);
        return;
    }
}

void ItemSelection::Update() {
    // Read every frame, so a balance changed elsewhere shows without a notification.
    if (Text* t = coins.get()) t->text = TextFormat::F("{0}", CurrencyManager::Instance().Coins());
}

void ItemSelection::Select(ItemCell& cell) {
    const Localization& texts = Localization::Instance();
    const ItemRecord r = cell.Record();
    // The cell was filled only once, so its overlay is brought up to date here, for instance right
    // after a purchase.
    cell.SetOpen(r.isOpened);
    const bool unlocked = cell.IsUnlocked();
    const int price = UpgradePrice(cell);

    Show(buyBtn.get(), unlocked && !r.isOpened && r.source == ItemSource::Rank);
    if (Text* t = buyCost.get()) t->text = TextFormat::F("{0}", r.price);

    // Levels are stored from 0 and shown one higher: stored level 4 is labelled 5.
    if (unlocked && r.isOpened && r.lvl < kMaxLevel) {
        if (Text* t = upgradeValue.get()) t->text = TextFormat::F("+{0}", UpgradeGain(cell));
        if (Text* t = LevelText()) t->text = texts.Translate("lvl_n", {r.lvl + 1});
        if (Text* t = upgradeCost.get()) t->text = TextFormat::F("{0}", price);
        Show(upgradeBtn.get(), true);
    } else {
        if (Text* t = upgradeValue.get()) t->text.clear();
        Show(upgradeBtn.get(), false);
    }

    if (Text* t = requiredRank.get()) {
        t->text = texts.Translate("unlock_on_rank_n", {r.rank + 1});
        t->gameObject().SetActive(!unlocked);
    }
    if (Text* t = maxLevel.get()) {
        t->text = texts.Translate("max_lvl_n", {kMaxLevel});
        t->gameObject().SetActive(r.lvl >= kMaxLevel);
    }

    if (GameObject* list = items.get())
        for (Transform* child : list->transform().children())
            if (ItemCell* other = child->gameObject().GetComponent<ItemCell>())
                other->SetSelected(false);
    // Comes after the loop has cleared the highlight of the cells in the list, this one included,
    // so one highlight remains.
    cell.SetSelected(true);
    selectedCell = &cell;

    if (Text* t = itemName.get()) t->text = ItemCell::DisplayName(r.name);
    if (Text* t = itemQuality.get()) {
        t->text = texts.Translate(ItemCell::QualityKey(r.quality));
        t->color = cell.QualityColor(r.quality);
    }

    Announce(cell, unlocked);
    FillPerks(cell);
    PlaySelectSound();
}

void ItemSelection::FillPerkCells(const std::function<bool(PerkCell&)>& fill) const {
    GameObject* panel = perksPanel.get();
    if (!panel) return;
    // The result of `fill` sets the cell's visibility both ways, so a cell hidden for one item is
    // asked again and can return for the next.
    for (Transform* child : panel->transform().children())
        if (PerkCell* cell = child->gameObject().GetComponent<PerkCell>())
            child->gameObject().SetActive(fill(*cell));
}

void ItemSelection::ShowShortage() {
    if (NotEnoughCoins* dialog = notEnoughCoins.get()) dialog->gameObject().SetActive(true);
}

void ItemSelection::PlayUpgradeSound() {
    if (UiSoundsManager* sounds = UiSoundsManager::Instance()) sounds->Upgrade();
}

// Relies on Select() to offer the button only for an unlocked, unowned Rank-source item; the
// condition tested here is the coin balance.
void ItemSelection::Buy() {
    ItemCell* cell = selectedCell.get();
    if (!cell) return;
    const ItemRecord r = cell->Record();
    PlayUpgradeSound();  // buying sounds like an upgrade, with or without the coins
    // An exact balance is enough: 100 coins buy an item priced 100.
    if (CurrencyManager::Instance().Coins() < r.price) {
        ShowShortage();
        return;
    }
    {
        // The coins and the item change together or not at all.
        ProfileTransaction purchase("buy");
        // Without an active transaction the purchase ends here, before coins or item change.
        if (!purchase.active()) return;
        CurrencyManager::Instance().SpendCoins(r.price, ProfileEvents::kBuy,
                                               ProfileEvents::BuyItemId(Type(), r.quality, r.name));
        OpenItem(*cell);
        purchase.Commit();
    }
    // Outside the block, so the transaction object is already gone when the record is read again.
    Select(*cell);  // what the profile holds now
}

void ItemSelection::Upgrade() {
    ItemCell* cell = selectedCell.get();
    if (!cell) return;
    const ItemRecord r = cell->Record();
    // Asked before the level changes, so the amount checked, spent and reported is the same one.
    const int price = UpgradePrice(*cell);
    PlayUpgradeSound();
    if (CurrencyManager::Instance().Coins() < price) {
        ShowShortage();
        return;
    }
    // For stored level 4, shown as 5, this gives 6. It uses the copy `r`, which UpgradeItem() does
    // not alter.
    const int reached = r.lvl + 2;  // the level after the upgrade, as shown (stored from 0)
    {
        // The price, the level and the quest counters change together or not at all.
        ProfileTransaction upgrade("upgrade");
        if (!upgrade.active()) return;
        CurrencyManager::Instance().SpendCoins(
            price, ProfileEvents::kUpgrade,
            ProfileEvents::UpgradeItemId(Type(), r.quality, r.name, reached));
        UpgradeItem(*cell);
        QuestManager& quests = QuestManager::Instance();
        // Counted before the completion check, so this very upgrade can complete a quest.
        CountUpgrade(quests.QuestStats());
        quests.CheckQuestsCompletion();
        ProfileEvents::ItemUpgrade(Type(), ProfileEvents::ItemName(r.quality, r.name), reached,
                                   price, AnalyticsProfile::AccountLevel());
        upgrade.Commit();
    }
    Select(*cell);
}

}  // namespace ab
