#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "services/SettingsSprites.h"

namespace ab {

class Image;

// The sound toggle of the menu's settings: one switch for sound effects and music. Put it on
// the toggle's button object; when that Button has no click action yet, it takes OnBtnClick.
class SoundsButton : public Component {
public:
    // Scene data: the icons for on and off (sprite names).
    std::string on{SettingsSprites::kSoundOn};
    std::string off{SettingsSprites::kSoundOff};
    // The button's own image, taken when it starts.
    Ref<Image> img;

    // Flips both switches, shows it, stores "sound" and "music", sets the mixer's "Sounds"
    // level and restarts (or stops) the music, and reports "settings" with "sounds".
    void OnBtnClick();
    void UpdateImage();

    void Awake() override;
    void Start() override;
};

}  // namespace ab
