/*
 * Runs one offer at a time, from Show to a single Finish. The request number ties a video's answer
 * to the offer that asked for it.
 */
#include "battle_ui/BonusAdsOfferController.h"

#include "ads_analytics/AdsLoader.h"
#include "platform/scene/GameObject.h"

namespace ab {

void BonusAdsOfferController::Show(std::function<void(bool)> callback) {
    onResult = std::move(callback);
    waiting_ = false;
    ++request_;
    gameObject().SetActive(true);
}

bool BonusAdsOfferController::isShowing() const {
    return gameObject().activeSelf();
}

void BonusAdsOfferController::ProvideBonus(const std::string& placement) {
    if (!isShowing() || waiting_) return;
    waiting_ = true;
    // If the offer is closed and shown again while a video is pending, request_ has moved on and
    // the old answer is dropped.
    const int request = request_;
    Ref<BonusAdsOfferController> self(this);
    auto done = [self, request](bool watched) {
        BonusAdsOfferController* offer = self.get();
        if (!offer || offer->request_ != request || !offer->isShowing()) return;
        offer->waiting_ = false;
        if (watched) offer->Finish(true);
    };
    if (AdsLoader* loader = adsLoader.get())
        loader->Show(done, placement);
    else
        done(false);
}

void BonusAdsOfferController::Close() {
    if (isShowing()) Finish(false);
}

void BonusAdsOfferController::Finish(bool accepted) {
    // The callback is taken out and the offer closed before the call, so the callback may show
    // this offer again.
    std::function<void(bool)> callback = std::move(onResult);
    onResult = nullptr;
    ++request_;
    gameObject().SetActive(false);
    if (callback) callback(accepted);
}

}  // namespace ab
