#pragma once

#include <string_view>

#include "platform/core/Mathf.h"
#include "profile/Quality.h"

namespace ab {

// A cell of the rank-up window showing an item the new rank unlocks. This holds the cell's
// scene data (one colour per quality) and its choice of look; the widgets it fills
// (qualityFrame, qualityText) and InitWeaponReward / InitCharacterReward join it with the UI.
class RankRewardCell {
public:
    struct Look {
        Color color;
        std::string_view textKey;  // localization key of the quality's name
    };

    // Scene data, set where the cell is authored.
    Color common;
    Color rare;
    Color epic;
    Color legend;

    // Legend → legend/"legendary", Epic → epic/"epic", Rare → rare/"rare", anything else →
    // common/"common" (a stored quality number the game does not know looks common).
    Look ChooseLook(Quality quality) const;
};

}  // namespace ab
