/*
 * Fills a selection cell from its catalogue record and switches its overlays. UpdateInfo() reads
 * the record once and fixes the rank lock; SetOpen() can be called again later and combines the
 * ownership it is given with that stored lock.
 */
#include "menus/ItemCell.h"

#include "platform/core/TextFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/RankManager.h"
#include "services/ItemNames.h"
#include "services/Localization.h"

namespace ab {
namespace {

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

Color ItemCell::QualityColor(Quality quality) const {
    switch (quality) {
        case Quality::Legend:
            return legend;
        case Quality::Epic:
            return epic;
        case Quality::Rare:
            return rare;
        default:
            return common;
    }
}

const char* ItemCell::QualityKey(Quality quality) {
    switch (quality) {
        case Quality::Legend:
            return "legendary";
        case Quality::Epic:
            return "epic";
        case Quality::Rare:
            return "rare";
        default:
            return "common";
    }
}

std::string ItemCell::DisplayName(std::string_view name) {
    return ItemNames::Display(name);
}

void ItemCell::UpdateInfo() {
    const ItemRecord r = Record();
    // Ranks are stored from 0 and shown from 1: a record of rank 4 unlocks at stored rank 4, and
    // its label reads 5.
    isUnlocked_ = RankManager::Instance().Rank() >= r.rank;
    Show(locked, !isUnlocked_);
    Show(coinsValue, r.source == ItemSource::Rank);
    Show(dailyReward, r.source == ItemSource::DailyReward);
    if (Text* t = rankValue.get()) t->text = TextFormat::F("{0}", r.rank + 1);
    if (Text* t = openPrice.get()) t->text = TextFormat::F("{0}", r.price);
    if (Image* frame = qualityFrame.get()) frame->color = QualityColor(r.quality);
    if (Text* t = qualityText.get())
        t->text = Localization::Instance().Translate(QualityKey(r.quality));
    // Has to follow the assignment of isUnlocked_, which SetOpen() reads.
    SetOpen(r.isOpened);
    filled_ = true;
}

void ItemCell::SetOpen(bool isOpen) {
    // A rank-locked cell shows the lock alone, even when the item is not owned either.
    Show(closed, !isOpen && isUnlocked_);
}

void ItemCell::SetSelected(bool selected) {
    Show(selection, selected);
}

}  // namespace ab
