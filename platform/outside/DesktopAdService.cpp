/*
 * Simulates an ad service with countdowns and a queue of closures. Loading and showing move a unit
 * from Empty through Loading to Ready and back to Empty, and put their outcomes in the queue.
 * Advance runs the countdowns, then delivers what is queued, so a failed load is reported in the
 * same step that ends it. A successful load queues no event; callers find out through the ready
 * queries. At most one card is up at a time, shared by both ad kinds.
 */
#include "platform/outside/DesktopAdService.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Rng.h"
#include "platform/core/Time.h"

namespace ab {

DesktopAdService::DesktopAdService(DesktopAdMode mode, Rng* rng)
    : mode_(mode), rng_(rng ? rng : &Rng::Shared()) {}

void DesktopAdService::InitializeSdk(std::function<void()> initialized) {
    // The callback is stored before the early return, so a second call during startup replaces the
    // first callback without restarting the countdown.
    onInitialized_ = std::move(initialized);
    if (initialized_ || initializing_) return;
    initializing_ = true;
    initSecondsLeft_ = kInitSeconds;
    Log::Info("ads: desktop ad service starting ({} mode)", DesktopAdModeName(mode_));
}

void DesktopAdService::SetInterstitialListener(InterstitialListener listener) {
    interstitial_ = std::move(listener);
}

void DesktopAdService::SetRewardedListener(RewardedListener listener) {
    rewarded_ = std::move(listener);
}

// Units are keyed by kind and id together, so one id can name both an interstitial and a rewarded
// unit. The reference points into units_ and is good only until the next unit is added.
DesktopAdService::Unit& DesktopAdService::UnitFor(bool rewarded, std::string_view id) {
    for (Unit& u : units_)
        if (u.rewarded == rewarded && u.id == id) return u;
    units_.push_back(Unit{rewarded, std::string(id)});
    return units_.back();
}

const DesktopAdService::Unit* DesktopAdService::FindUnit(bool rewarded, std::string_view id) const {
    for (const Unit& u : units_)
        if (u.rewarded == rewarded && u.id == id) return &u;
    return nullptr;
}

bool DesktopAdService::IsInterstitialReady(std::string_view adUnitId) const {
    const Unit* u = FindUnit(false, adUnitId);
    return u && u->state == UnitState::Ready;
}

bool DesktopAdService::IsRewardedAdReady(std::string_view adUnitId) const {
    const Unit* u = FindUnit(true, adUnitId);
    return u && u->state == UnitState::Ready;
}

bool DesktopAdService::Roll(float chance) {
    return rng_->Value() < chance;
}

void DesktopAdService::Load(bool rewarded, std::string_view adUnitId) {
    if (!initialized_) {
        Queue(rewarded, Event::LoadFailed, std::string(adUnitId), kErrorNotInitialized);
        return;
    }
    Unit& u = UnitFor(rewarded, adUnitId);
    if (u.state != UnitState::Empty) return;  // one ad per unit: already loading or loaded
    u.state = UnitState::Loading;
    ++loadsStarted_;
    u.secondsLeft = kLoadSeconds;
    // The outcome is fixed when the load starts and held in failure until the countdown ends.
    // Short-circuiting means only Flaky draws a random number, so the other modes leave the
    // generator's sequence untouched.
    const bool fails =
        mode_ == DesktopAdMode::None || (mode_ == DesktopAdMode::Flaky && Roll(kFlakyLoadFailure));
    u.failure = fails ? kErrorNoFill : 0;
}

void DesktopAdService::Show(bool rewarded, std::string_view adUnitId) {
    const std::string id(adUnitId);
    const Unit* found = FindUnit(rewarded, adUnitId);
    // A refusal while another card is up leaves this unit Ready, so it can still be shown after
    // that card closes.
    if (!found || found->state != UnitState::Ready || shown_) {
        Queue(rewarded, Event::DisplayFailed, id);
        return;
    }
    UnitFor(rewarded, adUnitId).state = UnitState::Empty;  // the loaded ad is used up
    // The unit is already Empty here, so a failed display also costs the loaded ad and the caller
    // must load again.
    if (mode_ == DesktopAdMode::Flaky && Roll(kFlakyDisplayFailure)) {
        Queue(rewarded, Event::DisplayFailed, id);
        return;
    }
    if (mode_ == DesktopAdMode::Instant) {
        // The reward goes into the queue ahead of Hidden, so the listener hears of it before the
        // ad closes, as with a card that ran its full time.
        if (rewarded) Queue(true, Event::RewardReceived, id);
        Queue(rewarded, Event::Hidden, id);
        return;
    }
    const double length = rewarded ? kRewardedSeconds : kInterstitialSeconds;
    shown_ = Shown{rewarded, id, length, length, false};
}

void DesktopAdService::CloseShown() {
    if (!shown_) return;
    // The event takes its own copy of the id, and must do so before reset destroys the string.
    Queue(shown_->rewarded, Event::Hidden, shown_->adUnitId);
    shown_.reset();
}

void DesktopAdService::ClickShown() {
    if (shown_) Queue(shown_->rewarded, Event::Clicked, shown_->adUnitId);
}

void DesktopAdService::PollInput() {
    Advance(Time::unscaledDeltaTime());
}

void DesktopAdService::Advance(double seconds) {
    seconds = std::max(0.0, seconds);
    if (initializing_) {
        initSecondsLeft_ -= seconds;
        if (initSecondsLeft_ <= 0) {
            initializing_ = false;
            initialized_ = true;
            // The callback is looked up at delivery, not captured here. This entry is pushed
            // before this step's load failures and reward, but after events queued since the last
            // step.
            queue_.push_back([this] {
                if (onInitialized_) onInitialized_();
            });
        }
    }
    for (Unit& u : units_) {
        if (u.state != UnitState::Loading) continue;
        // Time left over is not carried on: with 0.75 s to load, two steps of 0.5 s leave 0.25 and
        // then -0.25, and the unit is finished at the second.
        u.secondsLeft -= seconds;
        if (u.secondsLeft > 0) continue;
        if (u.failure == 0) {
            u.state = UnitState::Ready;
        } else {
            u.state = UnitState::Empty;
            Queue(u.rewarded, Event::LoadFailed, u.id, u.failure);
        }
    }
    if (shown_) {
        shown_->secondsLeft = std::max(0.0, shown_->secondsLeft - seconds);
        // The card stays up at zero until CloseShown, so this test holds again on later frames;
        // rewardEarned keeps the reward to one per card.
        if (shown_->rewarded && shown_->secondsLeft <= 0 && !shown_->rewardEarned) {
            shown_->rewardEarned = true;
            Queue(true, Event::RewardReceived, shown_->adUnitId);
        }
    }
    // Listeners may call back into the service: what they queue waits for the next frame.
    std::vector<std::function<void()>> due;
    // Looping over a local vector also keeps the iteration valid, since a push_back into queue_
    // could reallocate it under the running closure.
    due.swap(queue_);
    for (auto& deliver : due)
        deliver();
}

void DesktopAdService::Queue(bool rewarded, Event event, std::string adUnitId, int errorCode) {
    // The closure owns its id, because the caller's string_view may be gone by delivery.
    queue_.push_back([this, rewarded, event, id = std::move(adUnitId), errorCode] {
        Deliver(rewarded, event, id, errorCode);
    });
}

void DesktopAdService::Deliver(bool rewarded, Event event, const std::string& id,
                               int errorCode) const {
    // Copies: a listener may replace the listeners while it runs.
    if (rewarded)
        Call(RewardedListener(rewarded_), event, id, errorCode);
    else
        Call(InterstitialListener(interstitial_), event, id, errorCode);
}

// Serves both listener types through the field names they share. An unset callback is skipped, and
// loadFailed is handled apart because it also takes the error code.
template <typename Listener>
void DesktopAdService::Call(const Listener& l, Event event, const std::string& id, int errorCode) {
    auto call = [&id](const std::function<void(const std::string&)>& f) {
        if (f) f(id);
    };
    switch (event) {
        case Event::LoadFailed:
            if (l.loadFailed) l.loadFailed(id, errorCode);
            break;
        case Event::DisplayFailed:
            call(l.displayFailed);
            break;
        case Event::Clicked:
            call(l.clicked);
            break;
        case Event::Hidden:
            call(l.hidden);
            break;
        case Event::RewardReceived:
            // The check must be made at compile time: this template is also built for
            // InterstitialListener, for which the rewardReceived access is discarded.
            if constexpr (std::is_same_v<Listener, RewardedListener>) call(l.rewardReceived);
            break;
    }
}

}  // namespace ab
