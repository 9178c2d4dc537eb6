#pragma once

#include <filesystem>
#include <memory>

#include "ads_analytics/DeploymentSettings.h"
#include "platform/outside/DesktopAdService.h"
#include "platform/outside/DesktopAppServices.h"
#include "platform/outside/DesktopAttributionService.h"
#include "platform/outside/DesktopSocialSdk.h"

namespace ab {

class Engine;
class NetworkReachability;
class Rng;

// The desktop stand-ins for the outside services of one game world, and the scene objects that
// talk to them. Construct it after the engine and destroy it before (it registers the ad and
// attribution services as engine systems and removes them again, and joins the application
// services' worker):
//
//     Engine engine;
//     OutsideServices outside(engine, DeploymentSettings::Instance(),
//                             {.adMode = DesktopAdMode::Fill, .dataFolder = profileFolder});
//     engine.scenes().Register("MenuScreen", [&](Engine& e) {
//         outside.BuildSceneObjects();  // in every first scene; later copies destroy themselves
//         ...
//     });
//
// BuildSceneObjects makes four root objects kept across scene loads: "AdsIntegration"
// (AdsIntegration with its consent panel and, as a child, the ad's on-screen card),
// "AttributionIntegration", "AppServicesIntegration" and "SocialIntegration".
class OutsideServices {
public:
    struct Options {
        DesktopAdMode adMode = DesktopAdMode::Fill;
        std::filesystem::path dataFolder;  // the player's files (the dependency check's)
        Rng* rng = nullptr;                // what Flaky ads draw from; the shared one when null
    };

    OutsideServices(Engine& engine, DeploymentSettings settings, Options options);
    ~OutsideServices();
    OutsideServices(const OutsideServices&) = delete;
    OutsideServices& operator=(const OutsideServices&) = delete;

    void BuildSceneObjects();

    DesktopAdService& ads() { return ads_; }
    DesktopAttributionService& attribution() { return attribution_; }
    DesktopAppServices& appServices() { return appServices_; }
    DesktopSocialSdk& social() { return social_; }
    NetworkReachability& reachability() { return *reachability_; }
    // Replaces the reachability check (tests); before BuildSceneObjects.
    void SetReachability(std::unique_ptr<NetworkReachability> reachability);
    const DeploymentSettings& settings() const { return settings_; }

private:
    void BuildAds();

    Engine& engine_;
    DeploymentSettings settings_;
    DesktopAdService ads_;
    DesktopAttributionService attribution_;
    DesktopAppServices appServices_;
    DesktopSocialSdk social_;
    std::unique_ptr<NetworkReachability> reachability_;
};

}  // namespace ab
