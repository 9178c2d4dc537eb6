/*
 * Owns the desktop services of one game world and connects scene components to them. The
 * constructor registers the ad and attribution services with the engine, and BuildSceneObjects
 * then creates the objects that borrow pointers to the members. It can run for several scenes,
 * since each run hands out the same service instances.
 */
#include "ads_analytics/OutsideServices.h"

#include "ads_analytics/AdsIntegration.h"
#include "ads_analytics/AppServicesIntegration.h"
#include "ads_analytics/AttributionIntegration.h"
#include "ads_analytics/ConsentPanel.h"
#include "ads_analytics/SocialIntegration.h"
#include "platform/core/Paths.h"
#include "platform/device/Application.h"
#include "platform/outside/AdVideoOverlay.h"
#include "platform/outside/NetworkReachability.h"
#include "platform/scene/Engine.h"
#include "services/Localization.h"

namespace ab {
namespace {

AdVideoOverlay::Texts OverlayTexts() {
    const Localization& l = Localization::Instance();
    AdVideoOverlay::Texts t;
    t.font = l.FontAsset();
    t.title = l.Translate("ad_video_title");
    t.rewardIn = l.Translate("ad_video_reward_in");
    t.rewardEarned = l.Translate("ad_video_reward_earned");
    // Only the placeholder, with no words around it, so nothing needs translating.
    t.closesIn = "{0}";
    t.tapHint = l.Translate("ad_video_tap");
    t.close = l.Translate("close");
    return t;
}

}  // namespace

// Members are initialised in the header's declaration order, whatever the order here. The services
// are registered in the body, once every member exists.
OutsideServices::OutsideServices(Engine& engine, DeploymentSettings settings, Options options)
    : engine_(engine),
      settings_(std::move(settings)),
      ads_(options.adMode, options.rng),
      attribution_(engine),
      appServices_(options.dataFolder, Paths::ContentDir()),
      reachability_(NetworkReachability::ForThisDevice()) {
    engine_.AddSystem(&ads_);
    engine_.AddSystem(&attribution_);
}

// Runs before the members are destroyed, so the engine drops its pointers while both services
// still exist. The engine must still be alive here.
OutsideServices::~OutsideServices() {
    engine_.RemoveSystem(&attribution_);
    engine_.RemoveSystem(&ads_);
}

// Assigning destroys the previous check. An AdsIntegration built earlier would keep the old raw
// pointer, hence the call must come before BuildSceneObjects. Null is not allowed, as
// reachability() dereferences the pointer.
void OutsideServices::SetReachability(std::unique_ptr<NetworkReachability> reachability) {
    reachability_ = std::move(reachability);
}

void OutsideServices::BuildSceneObjects() {
    Engine::BuildScope scope(engine_);
    BuildAds();
    GameObject* attribution = engine_.CreateObject(AttributionIntegration::kObjectName);
    AttributionIntegration* a = attribution->AddComponent<AttributionIntegration>();
    a->service = &attribution_;
    a->developerKey = settings_.attributionDeveloperKey;
    a->openLink = [](const std::string& link) { Application::OpenURL(link); };
    engine_.CreateObject("AppServicesIntegration")->AddComponent<AppServicesIntegration>()->sdk =
        &appServices_;
    // The pointer has to be set before Start runs, because SocialIntegration::Start returns
    // without starting anything when `sdk` is null.
    engine_.CreateObject("SocialIntegration")->AddComponent<SocialIntegration>()->sdk = &social_;
}

void OutsideServices::BuildAds() {
    GameObject* object = engine_.CreateObject("AdsIntegration");
    AdsIntegration* ads = object->AddComponent<AdsIntegration>();
    ads->service = &ads_;
    ads->reachability = reachability_.get();
    ads->SdkKey = settings_.adSdkKey;
    ads->InterstitialAdUnitId = settings_.interstitialAdUnitId;
    ads->RewardedAdUnitId = settings_.rewardedAdUnitId;
    // Build also stores the panel in the component's `gdpr`, so the AdsIntegration must exist
    // first.
    ConsentPanel::Build(engine_, *ads, settings_.privacyPolicyUrl);
    AdVideoOverlay::Build(engine_, ads_, OverlayTexts(), &object->transform());
}

}  // namespace ab
