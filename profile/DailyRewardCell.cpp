/*
 * Draws one day of the daily-reward window from the current state of DailyRewardManager. Fill asks
 * for the day's character, then its weapon, and treats the day as coins when both are null; that
 * choice decides which block is shown, which texts and icons are written and whether SetQuality
 * runs. The marks then come from comparing the cell's day with RewardDay. References that yield
 * null are skipped.
 */
#include "profile/DailyRewardCell.h"

#include "art/menu/ItemIcons.h"
#include "platform/core/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/DailyRewardManager.h"
#include "services/ItemNames.h"
#include "services/Localization.h"

namespace ab {
namespace {

void Show(const Ref<GameObject>& object, bool visible) {
    if (GameObject* o = object.get()) o->SetActive(visible);
}

}  // namespace

void DailyRewardCell::SetQuality(Quality quality) {
    Color color = common;
    // Colour and key start as the common pair, so Common and unlisted values pass through the
    // default case with both already matching.
    const char* key = "common";
    switch (quality) {
        case Quality::Legend:
            color = legend;
            key = "legendary";
            break;
        case Quality::Epic:
            color = epic;
            key = "epic";
            break;
        case Quality::Rare:
            color = rare;
            key = "rare";
            break;
        default:
            break;
    }
    if (Text* t = qualityText.get()) {
        t->text = Localization::Instance().Translate(key);
        t->color = color;
    }
    if (Image* frame = qualityFrame.get()) frame->color = color;
}

void DailyRewardCell::SetSelected(bool selected) {
    Show(selection, selected);
}

void DailyRewardCell::SetPassed(bool isPassed) {
    Show(passed, isPassed);
}

void DailyRewardCell::Fill() {
    const DailyRewardManager& rewards = DailyRewardManager::Instance();
    if (Text* t = dayText.get()) t->text = Localization::Instance().Translate("day_n", {day + 1});
    const CharacterData* c = rewards.GetCharacterReward(day);
    // The weapon is looked up only when there is no character, so exactly one of the three blocks
    // below is switched on.
    const WeaponData* w = c ? nullptr : rewards.GetWeaponReward(day);
    Show(character, c != nullptr);
    Show(weapon, w != nullptr);
    Show(coins, !c && !w);
    if (Text* q = qualityText.get()) q->gameObject().SetActive(c || w);
    if (Text* name = itemName.get()) {
        name->gameObject().SetActive(c || w);
        name->text = c   ? ItemNames::Display(c->name)
                     : w ? ItemNames::Display(w->name)
                         : std::string();
    }
    if (Image* icon = characterIcon.get(); icon && c) icon->sprite = ItemIcons::Name(c->name);
    if (Image* icon = weaponIcon.get(); icon && w) icon->sprite = ItemIcons::Name(w->name);
    // On a coin day SetQuality does not run: the quality text is hidden above and the frame keeps
    // the colour it had.
    if (c)
        SetQuality(c->quality);
    else if (w)
        SetQuality(w->quality);
    else if (Text* amount = coinsAmount.get())
        amount->text = TextFormat::F("{0}", rewards.GetCoinsReward(day));
    // With RewardDay at 2, days 0 and 1 are passed, 2 is selected, and 3 and 4 get neither mark;
    // at 0 no day is passed.
    SetSelected(day == rewards.RewardDay());
    SetPassed(day < rewards.RewardDay());
}

}  // namespace ab
