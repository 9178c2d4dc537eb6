#pragma once

#include <memory>

#include "ads_analytics/DeploymentSettings.h"
#include "platform/outside/DesktopAdService.h"

namespace ab {

class Engine;
class NetworkReachability;
class Rng;

// The desktop stand-ins for the outside services of one game world, and the scene objects that
// talk to them. Construct it after the engine and destroy it before (it registers the ad
// service as an engine system and removes it again):
//
//     Engine engine;
//     OutsideServices outside(engine, DeploymentSettings::Instance(), DesktopAdMode::Fill);
//     engine.scenes().Register("MenuScreen", [&](Engine& e) {
//         outside.BuildSceneObjects();  // in every first scene; later copies destroy themselves
//         ...
//     });
//
// BuildSceneObjects makes the root object "AdsIntegration" (AdsIntegration with its consent
// panel and, as a child, the ad's on-screen card), kept across scene loads.
class OutsideServices {
public:
    OutsideServices(Engine& engine, DeploymentSettings settings, DesktopAdMode adMode,
                    Rng* rng = nullptr);
    ~OutsideServices();
    OutsideServices(const OutsideServices&) = delete;
    OutsideServices& operator=(const OutsideServices&) = delete;

    void BuildSceneObjects();

    DesktopAdService& ads() { return ads_; }
    NetworkReachability& reachability() { return *reachability_; }
    // Replaces the reachability check (tests); before BuildSceneObjects.
    void SetReachability(std::unique_ptr<NetworkReachability> reachability);
    const DeploymentSettings& settings() const { return settings_; }

private:
    Engine& engine_;
    DeploymentSettings settings_;
    DesktopAdService ads_;
    std::unique_ptr<NetworkReachability> reachability_;
};

}  // namespace ab
