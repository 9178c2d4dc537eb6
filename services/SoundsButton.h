#pragma once

#include "services/SettingsToggle.h"

namespace ab {

// The sound toggle of the menu's settings: one switch for sound effects and music.
class SoundsButton : public SettingsToggle {
public:
    SoundsButton();

    // Flips both switches, shows it, stores "sound" and "music", sets the mixer's "Sounds"
    // level and restarts (or stops) the music, and reports "settings" with "sounds".
    void OnBtnClick() override;

protected:
    bool isOn() const override;
};

}  // namespace ab
