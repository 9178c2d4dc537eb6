#pragma once

#include "services/SettingsToggle.h"

namespace ab {

// The vibration toggle of the menu's settings.
class VibroButton : public SettingsToggle {
public:
    VibroButton();

    // Flips VibrationHandler's switch, shows it, stores "vibro" and reports "settings" with
    // "vibro".
    void OnBtnClick() override;

protected:
    bool isOn() const override;
};

}  // namespace ab
