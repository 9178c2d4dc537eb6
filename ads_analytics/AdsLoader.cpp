/*
 * Bridges a request for a rewarded video and the moment one is loaded. Show stores the callback
 * and starts a polling routine, which ends by passing the callback to AdsIntegration, or by itself
 * once the panel is hidden.
 */
#include "ads_analytics/AdsLoader.h"

#include <utility>

#include "ads_analytics/AdsIntegration.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace ab {

void AdsLoader::Show(std::function<void(bool)> action, std::string placement) {
    if (!AdsIntegration::Instance()) {
        Log::Info("ads: no ad service in this run; \"{}\" succeeds without a video", placement);
        if (action) action(true);
        return;
    }
    onResult = std::move(action);
    // Activated before the routine starts, because TryToShowAds ends at once on an inactive
    // object.
    gameObject().SetActive(true);
    StopAllRoutines();  // one waiting routine per panel, even when asked twice
    StartRoutine(TryToShowAds(std::move(placement)));
}

Routine AdsLoader::TryToShowAds(std::string placement) {
    if (!gameObject().activeInHierarchy()) co_return;
    AdsIntegration* ads = AdsIntegration::Instance();
    if (!ads || !ads->IsRewardedAdReady()) {
        co_await Seconds(PollSeconds);
        StartRoutine(TryToShowAds(std::move(placement)));
        co_return;
    }
    ads->ShowRewardedAd(onResult, std::move(placement));
    gameObject().SetActive(false);
}

void AdsLoader::Close() {
    gameObject().SetActive(false);
    if (!onResult) return;
    // Cleared before the call, so a callback that calls Show again keeps its new request.
    std::function<void(bool)> call = std::exchange(onResult, nullptr);
    call(false);
}

}  // namespace ab
