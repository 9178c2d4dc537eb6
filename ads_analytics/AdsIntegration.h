#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ads_analytics/AdEvents.h"
#include "platform/scene/PersistentService.h"
#include "platform/scene/Ref.h"

namespace ab {

class AdService;
class NetworkReachability;

// The game's wrapper round the ad mediation service. It starts the service, asks for consent
// on every launch until the player has accepted it (the `gdpr` panel), then keeps one
// interstitial and one rewarded video loaded (a failed load retries every 3 s), decides whether
// an interstitial may be shown, shows ads for a named placement, turns the service's callbacks
// into one result per request and reports every step to analytics (AdEvents).
//
//     AdsIntegration::Instance()->ShowInterstitial([] { FadeHome(); }, "go_home");
//
// Rewarded requests go through an AdsLoader panel, which waits until a video is loaded.
//
// Interstitial pacing: one is shown only when more than InterstitialPeriod whole seconds of Unix
// time (Clock::Current) have passed since the last one closed (or since interstitials were
// initialised; a clock set back waits until 61 s after the stored time), one is loaded, and
// more than one battle has ever been started ("death_match_count" + "league_count").
//
// A scene-object service kept across scene loads; a copy made by a later scene load destroys
// itself. Set `service`, `reachability`, `gdpr` and the identifiers before the object wakes
// (AdsServiceObjects::Build does). Callbacks arrive from the frame loop. Main thread only.
class AdsIntegration : public PersistentService<AdsIntegration> {
public:
    // The fixed placements of the battle flow; the bonus offers and the coin buttons carry
    // their own.
    static constexpr const char* kLevelFinished = "level_finished";  // interstitial, result
    static constexpr const char* kGoHome = "go_home";                // interstitial, leaving
    static constexpr const char* kRevive = "revive";                 // rewarded
    static constexpr const char* kDoubleReward = "double_reward";    // rewarded

    static constexpr int InterstitialPeriod = 60;     // seconds; an ad needs more than this
    static constexpr double kLoadRetrySeconds = 3.0;  // after a failed load

    // Set by the scene builder.
    AdService* service = nullptr;                 // non-owning; none: no ad ever loads
    NetworkReachability* reachability = nullptr;  // non-owning; none: "connection" 0
    Ref<GameObject> gdpr;                         // the consent panel, hidden until needed
    std::string SdkKey;                           // 86 characters of letters, digits, "-" and "_"
    std::string InterstitialAdUnitId;             // 16 lower-case hexadecimal digits
    std::string RewardedAdUnitId;                 // 16 lower-case hexadecimal digits

    // Unix seconds at which the last interstitial closed (or interstitials were initialised).
    std::int64_t lastInterstitialAd = 0;
    std::function<void()> onInterstitialResult;  // the continuation of the interstitial shown
    std::function<void(bool)> onRewardedResult;  // the result callback of the video shown
    std::string placement;                       // of the ad being shown, both kinds
    bool clicked = false;                        // the player tapped the ad being shown

    // Shows an interstitial when IsInterstitialReady(source) allows it (reporting
    // "video_ads_available" "success" then "video_ads_started"); `action` runs once when it
    // closes or fails to display. When not allowed, `action` runs at once.
    void ShowInterstitial(std::function<void()> action, std::string source);
    // Whether an interstitial may be shown now (see the pacing above). Reports
    // "video_ads_available" "not_available" whenever none is loaded.
    bool IsInterstitialReady(std::string_view source);
    // Shows the loaded rewarded video; `action` gets true when the reward is earned, false when
    // the video fails to display, nothing when the player closes it early. Without a loaded
    // video it returns at once without calling `action` or reporting anything.
    void ShowRewardedAd(std::function<void(bool)> action, std::string source);
    bool IsRewardedAdReady() const;

    // The consent panel's accept button: consent given, not age-restricted, the panel hidden,
    // "first_launch" stored false, both ad kinds initialised.
    void AcceptGdpr();
    void InitializeAds();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void LoadInterstitial();
    void LoadRewardedAd();

    // Starts the service (set key, initialise); its "initialised" notification then shows the
    // consent panel on a first launch or initialises both ad kinds.
    void Start() override;

    // What a replay needs to begin its battle with the wrapper as it was (the service keeps its
    // own, DesktopAdService::Snapshot): the fields above, whether both ad kinds were
    // initialised, whether the consent panel was up, and the retries of failed loads still to
    // come (rewarded or not, game seconds left).
    struct Resumable {
        std::int64_t lastInterstitialAd = 0;
        bool adsInitialized = false;
        bool consentShown = false;
        std::string placement;
        bool clicked = false;
        std::vector<std::pair<bool, double>> retries;
    };
    Resumable Save() const;
    // After Start: the wrapper as saved, its listeners set again (without asking for loads).
    void Resume(const Resumable& saved);

private:
    void OnServiceStarted();
    void OnInterstitialDisplayFailed();
    void OnInterstitialClosed();
    void OnRewardedDisplayFailed();
    void OnRewardReceived();
    void OnRewardedClosed();
    void SubscribeInterstitial();
    void SubscribeRewarded();
    Routine RetryLoad(bool rewarded, double seconds);
    // Failed loads waiting to be asked again: rewarded or not, the game time they are due.
    std::vector<std::pair<bool, double>> retries_;
    bool adsInitialized_ = false;
    void Report(AdEvents::AdType type, std::string_view result) const;
    bool Connection() const;
};

}  // namespace ab
