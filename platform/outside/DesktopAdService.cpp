/*
 * Simulates an ad service with countdowns instead of real ads. Load and Show change the state of a
 * unit or the card and queue events, while Advance, run once a frame through PollInput, moves the
 * countdowns on and then delivers the queue to the listeners. A unit goes from Empty to Loading to
 * Ready, and back to Empty when it is shown or its load fails. Events asked for between frames
 * therefore come before those the next Advance adds.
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

// The callback is replaced even when the start is already under way, so the latest one gets the
// notification. Once that has been delivered, a further call stores its callback but does not
// trigger it.
void DesktopAdService::Start(std::function<void()> started) {
    onStarted_ = std::move(started);
    if (started_ || starting_) return;
    starting_ = true;
    startSecondsLeft_ = kStartSeconds;
    Log::Info("ads: desktop ad service starting ({} mode)", DesktopAdModeName(mode_));
}

void DesktopAdService::SetInterstitialListener(InterstitialListener listener) {
    interstitial_ = std::move(listener);
}

void DesktopAdService::SetRewardedListener(RewardedListener listener) {
    rewarded_ = std::move(listener);
}

// Finds or creates the unit; the same id can exist once as rewarded and once as interstitial. The
// reference is valid only until units_ next grows.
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

bool DesktopAdService::IsLoaded(AdKind kind, std::string_view adUnitId) const {
    const Unit* u = FindUnit(kind == AdKind::Rewarded, adUnitId);
    return u && u->state == UnitState::Ready;
}

bool DesktopAdService::Roll(float chance) {
    return rng_->Value() < chance;
}

void DesktopAdService::Load(AdKind kind, std::string_view adUnitId) {
    const bool rewarded = kind == AdKind::Rewarded;
    if (!started_) {
        Queue(rewarded, Event::LoadFailed, std::string(adUnitId), AdLoadError::ServiceNotStarted);
        return;
    }
    Unit& u = UnitFor(rewarded, adUnitId);
    if (u.state != UnitState::Empty) return;  // one ad per unit: already loading or loaded
    u.state = UnitState::Loading;
    ++loadsStarted_;
    u.secondsLeft = kLoadSeconds;
    // The outcome is settled when the load begins and kept in the unit until its countdown ends.
    // Only Flaky reaches Roll, so the other modes draw nothing from the generator.
    const bool fails =
        mode_ == DesktopAdMode::None || (mode_ == DesktopAdMode::Flaky && Roll(kFlakyLoadFailure));
    u.failure = fails ? std::optional(AdLoadError::NoAdToGive) : std::nullopt;
}

void DesktopAdService::Show(AdKind kind, std::string_view adUnitId) {
    const bool rewarded = kind == AdKind::Rewarded;
    const std::string id(adUnitId);
    const Unit* found = FindUnit(rewarded, adUnitId);
    // While a card is up, another Show fails but leaves its loaded ad Ready for later.
    if (!found || found->state != UnitState::Ready || shown_) {
        Queue(rewarded, Event::DisplayFailed, id);
        return;
    }
    UnitFor(rewarded, adUnitId).state = UnitState::Empty;  // the loaded ad is used up
    // The unit is already Empty at this point, so a failed display costs the ad and a new Load is
    // needed.
    if (mode_ == DesktopAdMode::Flaky && Roll(kFlakyDisplayFailure)) {
        Queue(rewarded, Event::DisplayFailed, id);
        return;
    }
    if (mode_ == DesktopAdMode::Instant) {
        // The reward is queued ahead of the close, the same order as for a card watched to its
        // end.
        if (rewarded) Queue(true, Event::RewardEarned, id);
        Queue(rewarded, Event::Closed, id);
        return;
    }
    const double length = rewarded ? kRewardedSeconds : kInterstitialSeconds;
    shown_ = Shown{rewarded, id, length, length, false};
}

void DesktopAdService::CloseShown() {
    if (!shown_) return;
    Queue(shown_->rewarded, Event::Closed, shown_->adUnitId);
    shown_.reset();
}

void DesktopAdService::ClickShown() {
    if (shown_) Queue(shown_->rewarded, Event::Clicked, shown_->adUnitId);
}

void DesktopAdService::PollInput() {
    Advance(Time::unscaledDeltaTime());
}

void DesktopAdService::Advance(double seconds) {
    // A negative step counts as zero, so no countdown can run backwards.
    seconds = std::max(0.0, seconds);
    if (starting_) {
        startSecondsLeft_ -= seconds;
        if (startSecondsLeft_ <= 0) {
            starting_ = false;
            // Set before the event is delivered, so the started callback can already call Load
            // successfully.
            started_ = true;
            queue_.push_back({Event::Started, false, {}, AdLoadError::NoAdToGive});
        }
    }
    for (Unit& u : units_) {
        if (u.state != UnitState::Loading) continue;
        // A load of 0.75 s stepped by 0.5 has 0.25 left and keeps waiting; the next 0.5 takes it
        // to -0.25 and it finishes. No listener runs inside this loop, so units_ cannot grow under
        // the reference.
        u.secondsLeft -= seconds;
        if (u.secondsLeft > 0) continue;
        if (!u.failure) {
            u.state = UnitState::Ready;
        } else {
            u.state = UnitState::Empty;
            Queue(u.rewarded, Event::LoadFailed, u.id, *u.failure);
        }
    }
    if (shown_) {
        shown_->secondsLeft = std::max(0.0, shown_->secondsLeft - seconds);
        // The card stays up at 0 until CloseShown, and the rewardEarned flag keeps later frames
        // from queuing the reward again.
        if (shown_->rewarded && shown_->secondsLeft <= 0 && !shown_->rewardEarned) {
            shown_->rewardEarned = true;
            Queue(true, Event::RewardEarned, shown_->adUnitId);
        }
    }
    // Listeners may call back into the service: what they queue waits for the next frame.
    std::vector<Pending> due;
    // Walking a separate vector also keeps the loop valid when a listener's Load or Show appends
    // to queue_.
    due.swap(queue_);
    for (const Pending& p : due)
        Deliver(p);
}

void DesktopAdService::Queue(bool rewarded, Event event, std::string adUnitId, AdLoadError error) {
    queue_.push_back({event, rewarded, std::move(adUnitId), error});
}

void DesktopAdService::Deliver(const Pending& p) const {
    if (p.event == Event::Started) {
        if (onStarted_) {
            const std::function<void()> call = onStarted_;  // it may set another
            call();
        }
        return;
    }
    // Copies: a listener may replace the listeners while it runs.
    if (p.rewarded)
        Call(RewardedListener(rewarded_), p.event, p.adUnitId, p.error);
    else
        Call(InterstitialListener(interstitial_), p.event, p.adUnitId, p.error);
}

// The values are matched to Snapshot's members by position, so both lists must keep the same
// order. The mode, generator, application key and listeners are not part of it.
DesktopAdService::Snapshot DesktopAdService::Save() const {
    return {consent_,      ageRestricted_, starting_, started_, startSecondsLeft_,
            loadsStarted_, units_,         shown_,    queue_};
}

void DesktopAdService::Restore(const Snapshot& s) {
    consent_ = s.consent;
    ageRestricted_ = s.ageRestricted;
    starting_ = s.starting;
    started_ = s.started;
    startSecondsLeft_ = s.startSecondsLeft;
    loadsStarted_ = s.loadsStarted;
    units_ = s.units;
    shown_ = s.shown;
    queue_ = s.queue;
}

// Serves both listener types. An empty callback is skipped, and loadFailed is called apart from
// the others because it also takes the error.
template <typename Listener>
void DesktopAdService::Call(const Listener& l, Event event, const std::string& id,
                            AdLoadError error) {
    auto call = [&id](const std::function<void(const std::string&)>& f) {
        if (f) f(id);
    };
    switch (event) {
        case Event::LoadFailed:
            if (l.loadFailed) l.loadFailed(id, error);
            break;
        case Event::DisplayFailed:
            call(l.displayFailed);
            break;
        case Event::Clicked:
            call(l.clicked);
            break;
        case Event::Closed:
            call(l.closed);
            break;
        case Event::RewardEarned:
            // The compile-time test drops this call for interstitial listeners, so their type
            // needs no rewardEarned member.
            if constexpr (std::is_same_v<Listener, RewardedListener>) call(l.rewardEarned);
            break;
        case Event::Started:
            break;  // delivered by Deliver
    }
}

}  // namespace ab
