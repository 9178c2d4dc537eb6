/*
 * Runs the interstitial and the rewarded video through one cycle: load, show, hear the outcome
 * from the service, load again. Start leads to OnServiceStarted, which either sets up both kinds
 * or leaves that to AcceptGdpr. A show call stores its callback and placement in members for the
 * listeners to use later; `placement` and `clicked` are shared by both kinds, so the code counts
 * on one ad being shown at a time.
 */
#include "ads_analytics/AdsIntegration.h"

#include <utility>

#include "ads_analytics/AnalyticsProfile.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/outside/AdService.h"
#include "platform/outside/NetworkReachability.h"
#include "profile/Preferences.h"

namespace ab {
namespace {

using AdType = AdEvents::AdType;

// Takes the stored callback out before calling it: the callback may store a new one.
template <typename F, typename... Args>
void Consume(F& stored, Args... args) {
    // Calling an empty std::function throws, so a request made without a callback stops here, as
    // does a second notification for the same request.
    if (!stored) return;
    F call = std::exchange(stored, nullptr);
    call(args...);
}

}  // namespace

void AdsIntegration::Start() {
    if (isDuplicate() || !service) return;
    // The callbacks hold a Ref and check it on each call, because the service may answer after
    // this component is gone.
    Ref<AdsIntegration> self(this);
    service->SetApplicationKey(SdkKey);
    service->Start([self] {
        if (AdsIntegration* ads = self.get()) ads->OnServiceStarted();
    });
}

void AdsIntegration::OnServiceStarted() {
    // On a first launch nothing is loaded here: listeners and loads wait until AcceptGdpr clears
    // the flag.
    if (Preferences::Instance().GetFirstLaunch()) {
        if (GameObject* panel = gdpr.get()) panel->SetActive(true);
        return;
    }
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

void AdsIntegration::AcceptGdpr() {
    // Consent and age are passed on before InitializeAds, so the first load requests already go
    // out under them.
    if (service) {
        service->SetConsent(true);
        service->SetAgeRestricted(false);
    }
    if (GameObject* panel = gdpr.get()) panel->SetActive(false);
    Preferences::Instance().SetFirstLaunch(false);
    InitializeAds();
}

void AdsIntegration::InitializeAds() {
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

void AdsIntegration::InitializeInterstitialAds() {
    // Stamped even without a service. The pacing therefore counts from here, and the first
    // interstitial also has to wait out the full period.
    lastInterstitialAd = Clock::Current().UnixSeconds();
    if (!service) return;
    SubscribeInterstitial();
    LoadInterstitial();
}

// Kept apart from loading so that Resume can set the listeners alone. The flag records for Save
// that this has happened.
void AdsIntegration::SubscribeInterstitial() {
    adsInitialized_ = true;
    Ref<AdsIntegration> self(this);
    service->SetInterstitialListener({
        .loadFailed =
            [self](const std::string&, AdLoadError) {
                if (AdsIntegration* a = self.get())
                    a->StartRoutine(a->RetryLoad(false, kLoadRetrySeconds));
            },
        .displayFailed =
            [self](const std::string&) {
                if (AdsIntegration* a = self.get()) a->OnInterstitialDisplayFailed();
            },
        .clicked =
            [self](const std::string&) {
                if (AdsIntegration* a = self.get()) a->clicked = true;
            },
        .closed =
            [self](const std::string&) {
                if (AdsIntegration* a = self.get()) a->OnInterstitialClosed();
            },
    });
}

void AdsIntegration::InitializeRewardedAds() {
    if (!service) return;
    SubscribeRewarded();
    LoadRewardedAd();
}

void AdsIntegration::SubscribeRewarded() {
    adsInitialized_ = true;
    Ref<AdsIntegration> self(this);
    service->SetRewardedListener({
        .loadFailed =
            [self](const std::string&, AdLoadError) {
                if (AdsIntegration* a = self.get())
                    a->StartRoutine(a->RetryLoad(true, kLoadRetrySeconds));
            },
        .displayFailed =
            [self](const std::string&) {
                if (AdsIntegration* a = self.get()) a->OnRewardedDisplayFailed();
            },
        .clicked =
            [self](const std::string&) {
                if (AdsIntegration* a = self.get()) a->clicked = true;
            },
        .closed =
            [self](const std::string&) {
                if (AdsIntegration* a = self.get()) a->OnRewardedClosed();
            },
        .rewardEarned =
            [self](const std::string&) {
                if (AdsIntegration* a = self.get()) a->OnRewardReceived();
            },
    });
}

void AdsIntegration::LoadInterstitial() {
    if (service) service->Load(AdKind::Interstitial, InterstitialAdUnitId);
}

void AdsIntegration::LoadRewardedAd() {
    if (service) service->Load(AdKind::Rewarded, RewardedAdUnitId);
}

// Waits in game time, then asks for the load again. The entry in retries_ exists only during the
// wait, so Save sees just the retries still to come.
Routine AdsIntegration::RetryLoad(bool rewarded, double seconds) {
    const std::pair<bool, double> retry{rewarded, Time::timeAsDouble() + seconds};
    retries_.push_back(retry);
    co_await Seconds(seconds);
    // The entry is found by value, since other retries may have moved it meanwhile. Comparing
    // doubles exactly works because both are copies of one computed value. With equal entries one
    // is removed per routine, and the loop must stop there because erase invalidates the iterator.
    for (auto it = retries_.begin(); it != retries_.end(); ++it)
        if (*it == retry) {
            retries_.erase(it);
            break;
        }
    if (rewarded)
        LoadRewardedAd();
    else
        LoadInterstitial();
}

AdsIntegration::Resumable AdsIntegration::Save() const {
    Resumable r;
    r.lastInterstitialAd = lastInterstitialAd;
    r.adsInitialized = adsInitialized_;
    r.consentShown = gdpr && gdpr->activeSelf();
    r.placement = placement;
    r.clicked = clicked;
    // Due times become time left, as the game clock may differ on resuming: a load that failed at
    // 100.0 is due at 103.0, and saved at 101.5 it is stored as 1.5.
    for (const auto& [rewarded, due] : retries_)
        r.retries.push_back({rewarded, due - Time::timeAsDouble()});
    return r;
}

// Must follow any initialising, which would overwrite lastInterstitialAd with the current time.
// RetryLoad enters each saved retry in retries_ again with a new due time.
void AdsIntegration::Resume(const Resumable& saved) {
    if (service && saved.adsInitialized) {
        SubscribeInterstitial();
        SubscribeRewarded();
    }
    lastInterstitialAd = saved.lastInterstitialAd;
    placement = saved.placement;
    clicked = saved.clicked;
    if (GameObject* panel = gdpr.get()) panel->SetActive(saved.consentShown);
    for (const auto& [rewarded, left] : saved.retries)
        StartRoutine(RetryLoad(rewarded, left));
}

bool AdsIntegration::Connection() const {
    return reachability && reachability->IsReachable();
}

bool AdsIntegration::IsInterstitialReady(std::string_view source) {
    // With the last close at 1000, an elapsed time of 60 at 1060 is still refused; 1061 is the
    // first second that passes.
    const std::int64_t elapsed = Clock::Current().UnixSeconds() - lastInterstitialAd;
    const auto loaded = [this] {
        return service && service->IsLoaded(AdKind::Interstitial, InterstitialAdUnitId);
    };
    if (!loaded())
        AdEvents::Available(AdType::Interstitial, source, false, Connection(),
                            AnalyticsProfile::AccountLevel());
    Preferences& prefs = Preferences::Instance();
    // Widening the first count makes the sum 64-bit, so two large counters cannot overflow it.
    const std::int64_t battles = std::int64_t{prefs.GetDeathMatchCount()} + prefs.GetLeagueCount();
    return elapsed > InterstitialPeriod && loaded() && battles > 1;
}

void AdsIntegration::ShowInterstitial(std::function<void()> action, std::string source) {
    if (!IsInterstitialReady(source)) {
        if (action) action();
        return;
    }
    // Stored before Show, so that any notification about this ad finds its callback and placement.
    // `service` needs no check here: the readiness test is false without one.
    onInterstitialResult = std::move(action);
    placement = std::move(source);
    service->Show(AdKind::Interstitial, InterstitialAdUnitId);
    const bool connection = Connection();
    const std::int32_t level = AnalyticsProfile::AccountLevel();
    AdEvents::Available(AdType::Interstitial, placement, true, connection, level);
    AdEvents::Started(AdType::Interstitial, placement, connection, level);
}

bool AdsIntegration::IsRewardedAdReady() const {
    return service && service->IsLoaded(AdKind::Rewarded, RewardedAdUnitId);
}

void AdsIntegration::ShowRewardedAd(std::function<void(bool)> action, std::string source) {
    if (!IsRewardedAdReady()) return;
    onRewardedResult = std::move(action);
    placement = std::move(source);
    service->Show(AdKind::Rewarded, RewardedAdUnitId);
    const bool connection = Connection();
    const std::int32_t level = AnalyticsProfile::AccountLevel();
    AdEvents::Available(AdType::Rewarded, placement, true, connection, level);
    AdEvents::Started(AdType::Rewarded, placement, connection, level);
}

void AdsIntegration::OnInterstitialDisplayFailed() {
    LoadInterstitial();
    Consume(onInterstitialResult);
}

// The close time is stored before the continuation runs, so an interstitial requested from inside
// it meets an elapsed time near 0 and is refused, which runs its action at once.
void AdsIntegration::OnInterstitialClosed() {
    LoadInterstitial();
    lastInterstitialAd = Clock::Current().UnixSeconds();
    // What this ad reports is fixed before the continuation runs, which may ask for the next.
    const std::string shownPlacement = placement;
    const bool wasClicked = std::exchange(clicked, false);
    Consume(onInterstitialResult);
    AdEvents::Watched(AdType::Interstitial, shownPlacement, wasClicked, Connection(),
                      AnalyticsProfile::AccountLevel());
}

void AdsIntegration::OnRewardedDisplayFailed() {
    LoadRewardedAd();
    Consume(onRewardedResult, false);
}

void AdsIntegration::OnRewardReceived() {
    Consume(onRewardedResult, true);
}

// Leaves onRewardedResult alone: only OnRewardReceived and a display failure answer the caller, so
// a reward reported after the close still finds its callback.
void AdsIntegration::OnRewardedClosed() {
    LoadRewardedAd();
    AdEvents::Watched(AdType::Rewarded, placement, clicked, Connection(),
                      AnalyticsProfile::AccountLevel());
    clicked = false;
}

}  // namespace ab
