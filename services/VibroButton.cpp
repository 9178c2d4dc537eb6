/*
 * Ties the shared toggle to VibrationHandler's switch. A press flips the switch first, so the
 * icon, the stored setting and the report all read the new value.
 */
#include "services/VibroButton.h"

#include <string>

#include "ads_analytics/ProfileEvents.h"
#include "profile/Preferences.h"
#include "profile/RankManager.h"
#include "services/SettingsSprites.h"
#include "services/VibrationHandler.h"

namespace ab {

VibroButton::VibroButton()
    : SettingsToggle(std::string(SettingsSprites::kVibroOn),
                     std::string(SettingsSprites::kVibroOff)) {}

bool VibroButton::isOn() const {
    return VibrationHandler::isOn;
}

void VibroButton::OnBtnClick() {
    VibrationHandler::isOn = !VibrationHandler::isOn;
    UpdateImage();
    Preferences::Instance().SetVibro(VibrationHandler::isOn);
    // The rank goes out plus one: a Rank() of 0 is reported as 1.
    ProfileEvents::VibroToggled(VibrationHandler::isOn, RankManager::Instance().Rank() + 1);
}

}  // namespace ab
