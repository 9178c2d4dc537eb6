#pragma once

#include <string_view>

#include "platform/core/Mathf.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "profile/Quality.h"

namespace ab {

class Image;
class Text;
struct CharacterData;
struct WeaponData;

// A cell of the rank-up window showing an item the new rank unlocks. The cell's object is named
// exactly like the record it shows and stays inactive, as authored, until the window inits it:
// then its frame takes the colour of the record's quality, its text the quality's localized
// name, and the object is activated.
class RankRewardCell : public Component {
public:
    struct Look {
        Color color;
        std::string_view textKey;  // localization key of the quality's name
    };

    // Scene data, set where the cell is authored.
    Ref<Image> qualityFrame;
    Ref<Text> qualityText;
    Color common;
    Color rare;
    Color epic;
    Color legend;

    // Legend → legend/"legendary", Epic → epic/"epic", Rare → rare/"rare", anything else →
    // common/"common" (a stored quality number the game does not know looks common).
    Look ChooseLook(Quality quality) const;

    void InitWeaponReward(const WeaponData& weapon);
    void InitCharacterReward(const CharacterData& character);

private:
    void Init(Quality quality);
};

}  // namespace ab
