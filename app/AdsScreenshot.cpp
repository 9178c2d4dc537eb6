/*
 * Turns a screen name into the ad mode its world runs with and a callable that opens the panel
 * once that world exists. The "ad" and "adwait" screens open the same loader panel, so only the
 * mode tells them apart.
 */
#include "app/AdsScreenshot.h"

#include <memory>
#include <string>

#include "ads_analytics/AdsIntegration.h"
#include "ads_analytics/AdsLoader.h"
#include "ads_analytics/AdsLoaderPanel.h"
#include "app/GameWorld.h"
#include "profile/Preferences.h"

namespace ab {

bool AdsScreenshot::IsAdScreen(std::string_view screen) {
    for (const char* s : kScreens)
        if (screen == s) return true;
    return false;
}

DesktopAdMode AdsScreenshot::AdMode(std::string_view screen) {
    return screen == "adwait" ? DesktopAdMode::None : DesktopAdMode::Fill;
}

MenuScreenshot::Dressing AdsScreenshot::Dressing(const AppContext&, std::string_view screen) {
    // The lambda runs after this call returns, when the view's characters may be gone, so it keeps
    // its own copy.
    const std::string name(screen);
    return [name](GameWorld& world) -> std::shared_ptr<void> {
        if (name == "consent") {
            // The first launch's panel, as the ad wrapper shows it before anything is accepted.
            Preferences::Instance().SetFirstLaunch(true);
            // With no ads instance or panel, nothing is shown but the first-launch flag stays set.
            if (AdsIntegration* ads = AdsIntegration::Instance())
                if (GameObject* panel = ads->gdpr.get()) panel->SetActive(true);
            return nullptr;
        }
        AdsLoaderPanel::Build(world.engine())->Show([](bool) {}, "more_coins");
        return nullptr;
    };
}

}  // namespace ab
