#include "menus/GameSettings.h"

#include "combat/VibrationHandler.h"
#include "platform/device/Application.h"
#include "profile/Preferences.h"

namespace ab {

void GameSettings::Init() {
    Application::SetTargetFrameRate(kFramesPerSecond);
    Preferences& prefs = Preferences::Instance();
    VibrationHandler::isOn = prefs.GetVibro();
    initialised_ = true;
}

}  // namespace ab
