/*
 * Gives a profile without a nickname a random numbered one and leaves an existing nickname alone.
 */
#include "app/FirstNickname.h"

#include <string>

#include "menus/MenuController.h"
#include "platform/core/Rng.h"
#include "platform/core/TextFormat.h"
#include "profile/Preferences.h"

namespace ab {

void FirstNickname::Ensure() {
    Preferences& prefs = Preferences::Instance();
    // Keep this draw above the early return, or named profiles would take one number fewer from
    // the shared generator.
    const int number = Rng::Shared().Range(MenuController::kNickMin, MenuController::kNickMax + 1);
    if (!prefs.GetNick().empty()) return;
    prefs.SetNick(TextFormat::F("Player#{0}", number));
}

}  // namespace ab
