#pragma once

#include "platform/core/Mathf.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "profile/Quality.h"

namespace ab {

class Image;
class Text;

// One day of the daily-reward window. Each time it becomes active it fills itself from
// DailyRewardManager: "Day N", then the character, the weapon (with its quality, its name in the
// player's language and its own portrait) or the coins of its day, the selection mark on the
// next reward's day and the passed mark on the days before it in this cycle.
class DailyRewardCell : public Component {
public:
    // Scene data.
    int day = 0;  // the day index 0..4 this cell shows
    Ref<Text> dayText;
    Ref<Text> coinsAmount;
    Ref<Text> qualityText;
    Ref<Text> itemName;  // the character's or weapon's name (optional)
    Ref<GameObject> selection;
    Ref<GameObject> passed;
    Ref<GameObject> coins;      // inactive as authored
    Ref<GameObject> character;  // inactive as authored
    Ref<GameObject> weapon;     // inactive as authored
    Ref<Image> characterIcon;   // under `character`: shows the character's portrait (optional)
    Ref<Image> weaponIcon;      // under `weapon`: shows the weapon's picture (optional)
    Ref<Image> qualityFrame;
    Color common;
    Color rare;
    Color epic;
    Color legend;

    // Legend → legend/"legendary", Epic → epic/"epic", Rare → rare/"rare", anything else →
    // common/"common": the frame's colour and the quality text.
    void SetQuality(Quality quality);
    void SetSelected(bool selected);
    void SetPassed(bool isPassed);
    // Fills the cell as described above.
    void Fill();

    void OnEnable() override { Fill(); }
};

}  // namespace ab
