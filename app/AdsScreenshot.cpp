#include "app/AdsScreenshot.h"

#include <memory>
#include <string>

#include "ads_analytics/AdsLoader.h"
#include "ads_analytics/AdsLoaderPanel.h"
#include "ads_analytics/OutsideServices.h"
#include "app/AppContext.h"
#include "app/GameWorld.h"
#include "profile/Preferences.h"

namespace ab {

bool AdsScreenshot::IsAdScreen(std::string_view screen) {
    for (const char* s : kScreens)
        if (screen == s) return true;
    return false;
}

MenuScreenshot::Dressing AdsScreenshot::Dressing(const AppContext& ctx, std::string_view screen) {
    const std::string name(screen);
    const auto folder = ctx.ProfilePath().parent_path();
    return [name, folder](GameWorld& world) -> std::shared_ptr<void> {
        const bool consent = name == "consent";
        Preferences::Instance().SetFirstLaunch(consent);
        auto outside = std::make_shared<OutsideServices>(
            world.engine(), DeploymentSettings::Instance(),
            OutsideServices::Options{
                .adMode = name == "adwait" ? DesktopAdMode::None : DesktopAdMode::Fill,
                .dataFolder = folder});
        outside->BuildSceneObjects();
        if (!consent) AdsLoaderPanel::Build(world.engine())->Show([](bool) {}, "more_coins");
        return outside;
    };
}

}  // namespace ab
