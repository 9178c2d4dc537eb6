/*
 * Copies the stored preferences into the global vibration and audio switches after setting the
 * frame rate, and marks itself initialised once all are applied.
 */
#include "menus/GameSettings.h"

#include "platform/device/Application.h"
#include "profile/Preferences.h"
#include "services/AudioManager.h"
#include "services/VibrationHandler.h"

namespace ab {

void GameSettings::Init() {
    Application::SetTargetFrameRate(kFramesPerSecond);
    Preferences& prefs = Preferences::Instance();
    VibrationHandler::isOn = prefs.GetVibro();
    AudioManager::ApplySwitches(prefs.GetSound(), prefs.GetMusic());
    initialised_ = true;
}

}  // namespace ab
