/*
 * Gets the autoplay past whatever lies over the game, one step per Act call: the ad's card first,
 * then the consent panel, then the loading panel. Flags kept between calls remember whether the
 * current card was seen and clicked, and since when a panel has been waited on. An ad is counted
 * only once a later call finds it gone, so Act must go on being called after Close.
 */
#include "app/autoplay/AdPlayer.h"

#include "ads_analytics/AdsIntegration.h"
#include "ads_analytics/AdsLoader.h"
#include "app/GameWorld.h"
#include "app/autoplay/AutoplaySession.h"
#include "platform/outside/AdVideoOverlay.h"
#include "platform/outside/DesktopAdService.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/UiSystem.h"

namespace ab {
namespace {

// The button named `name` under `root`, shown or not.
Button* ButtonNamed(GameObject& root, std::string_view name) {
    for (Button* b : root.GetComponentsInChildren<Button>(true))
        if (b->gameObject().name() == name) return b;
    return nullptr;
}

}  // namespace

bool AdPlayer::Act(AutoplaySession& s) {
    if (ActOnCard(s)) return true;
    AdsIntegration* ads = AdsIntegration::Instance();
    if (GameObject* consent = ads ? ads->gdpr.get() : nullptr; consent && consent->activeSelf()) {
        s.Tap(ButtonNamed(*consent, "Accept"));
        return true;
    }
    return ActOnWaitingPanel(s);
}

bool AdPlayer::ActOnCard(AutoplaySession& s) {
    const DesktopAdService& service = s.world.outside().ads();
    if (!service.shown()) {
        if (cardSeen_) ++adsWatched_;
        cardSeen_ = cardClicked_ = false;
        return false;
    }
    AdsIntegration* ads = AdsIntegration::Instance();
    AdVideoOverlay* overlay =
        ads ? ads->gameObject().GetComponentInChildren<AdVideoOverlay>(true) : nullptr;
    if (!overlay) {
        s.Fail("an ad is shown, but its card is nowhere on the screen");
        return true;
    }
    if (!cardSeen_) {
        cardSeen_ = true;
        s.Progressed();
    }
    // While an ad is up adsWatched_ still counts only the ads before it, so with kClickEvery 4 the
    // cards met at 3, 7 and 11 are clicked. A tap that fails leaves the flag unset and is tried
    // again on the next call.
    if (!cardClicked_ && adsWatched_ % kClickEvery == kClickEvery - 1) {
        if (s.Tap(overlay->card.get())) cardClicked_ = true;
        return true;
    }
    if (service.shown()->secondsLeft > 0) {
        s.Progressed();  // the countdown is the progress
        return true;
    }
    s.Tap(overlay->closeButton.get());
    return true;
}

bool AdPlayer::ActOnWaitingPanel(AutoplaySession& s) {
    const UiSystem* ui = s.world.engine().Service<UiSystem>();
    const FocusGroup* top = ui ? ui->TopFocusGroup() : nullptr;
    AdsLoader* loader = top ? top->GetComponent<AdsLoader>() : nullptr;
    if (!loader) {
        waitingOn_ = nullptr;
        return false;
    }
    // Another loader on top restarts the wait.
    if (waitingOn_.get() != loader) {
        waitingOn_ = loader;
        waitingSince_ = AutoplaySession::Now();
    }
    if (AutoplaySession::Now() - waitingSince_ < kPatienceSeconds) {
        s.Progressed();  // waiting is what a player does here
        return true;
    }
    // If Cancel can't be tapped, waitingOn_ stays set and the next call tries again at once.
    if (s.Tap(ButtonNamed(loader->gameObject(), "Cancel"))) {
        ++givenUp_;
        waitingOn_ = nullptr;
    }
    return true;
}

}  // namespace ab
