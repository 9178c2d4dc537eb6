#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "services/SettingsSprites.h"

namespace ab {

class Image;

// The vibration toggle of the menu's settings. Put it on the toggle's button object; when that
// Button has no click action yet, it takes OnBtnClick.
class VibroButton : public Component {
public:
    // Scene data: the icons for on and off (sprite names).
    std::string on{SettingsSprites::kVibroOn};
    std::string off{SettingsSprites::kVibroOff};
    // The button's own image, taken when it starts.
    Ref<Image> img;

    // Flips VibrationHandler's switch, shows it, stores "vibro" and reports "settings" with
    // "vibro".
    void OnBtnClick();
    void UpdateImage();

    void Awake() override;
    void Start() override;
};

}  // namespace ab
