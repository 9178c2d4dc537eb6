/*
 * Dresses a reward cell by quality alone: both public methods pass on just the record's quality,
 * and Init applies the matching colour and localized name to whichever widgets are set before
 * activating the object.
 */
#include "profile/RankRewardCell.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/CharacterData.h"
#include "profile/WeaponData.h"
#include "services/Localization.h"

namespace ab {

// The colours come from the cell's scene data, so they must be set before a cell is initialised.
// The keys are string literals, which keeps the returned view valid.
RankRewardCell::Look RankRewardCell::ChooseLook(Quality quality) const {
    switch (quality) {
        case Quality::Legend:
            return {legend, "legendary"};
        case Quality::Epic:
            return {epic, "epic"};
        case Quality::Rare:
            return {rare, "rare"};
        default:
            return {common, "common"};
    }
}

void RankRewardCell::InitWeaponReward(const WeaponData& weapon) {
    Init(weapon.quality);
}

void RankRewardCell::InitCharacterReward(const CharacterData& character) {
    Init(character.quality);
}

void RankRewardCell::Init(Quality quality) {
    const Look look = ChooseLook(quality);
    if (Text* text = qualityText.get())
        text->text = Localization::Instance().Translate(look.textKey);
    if (Image* frame = qualityFrame.get()) frame->color = look.color;
    gameObject().SetActive(true);
}

}  // namespace ab
