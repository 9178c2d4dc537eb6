#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Image;

// What the two settings toggles share: an icon for on and one for off (sprite names) shown on
// the button's own image, taken when it starts (or on `img` when the scene sets it: an icon
// over the button's face). Put a toggle on its button object; when that Button has no click
// action yet, it takes OnBtnClick.
class SettingsToggle : public Component {
public:
    std::string on;
    std::string off;
    Ref<Image> img;

    // Flips the switch, shows it, stores it and reports it.
    virtual void OnBtnClick() = 0;
    // Shows `on` or `off` by the switch.
    void UpdateImage();

    void Awake() override;
    void Start() override;

protected:
    SettingsToggle(std::string onIcon, std::string offIcon)
        : on(std::move(onIcon)), off(std::move(offIcon)) {}
    virtual bool isOn() const = 0;
};

}  // namespace ab
