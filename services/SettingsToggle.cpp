/*
 * Wires a settings toggle to its Button and repaints its Image from isOn(), which each derived
 * toggle supplies.
 */
#include "services/SettingsToggle.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace ab {

void SettingsToggle::Awake() {
    // An action already set on the Button is kept.
    if (Button* b = GetComponent<Button>(); b && !b->onClick) b->onClick = [this] { OnBtnClick(); };
}

void SettingsToggle::Start() {
    if (!img) img = GetComponent<Image>();
    UpdateImage();
}

void SettingsToggle::UpdateImage() {
    if (Image* i = img.get()) i->sprite = isOn() ? on : off;
}

}  // namespace ab
