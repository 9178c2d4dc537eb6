#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ab {

// The advertising mediation service as the game sees it: full-screen interstitial and rewarded
// videos, one ad unit identifier per kind. Every listener is called on the main thread from the
// engine's frame loop, never from inside one of the calls below, and once per event: a shown
// ad ends with exactly one hidden or one display-failed call (a rewarded video may report its
// reward before it is hidden). Setting a listener replaces the previous one.
//
// The service does not keep the game's consent rules: the game calls Load only after consent.
class AdService {
public:
    struct InterstitialListener {
        std::function<void(const std::string& adUnitId, int errorCode)> loadFailed;
        std::function<void(const std::string& adUnitId)> displayFailed;
        std::function<void(const std::string& adUnitId)> clicked;
        std::function<void(const std::string& adUnitId)> hidden;
    };
    struct RewardedListener {
        std::function<void(const std::string& adUnitId, int errorCode)> loadFailed;
        std::function<void(const std::string& adUnitId)> displayFailed;
        std::function<void(const std::string& adUnitId)> clicked;
        std::function<void(const std::string& adUnitId)> hidden;
        std::function<void(const std::string& adUnitId)> rewardReceived;
    };

    virtual ~AdService() = default;

    // The application key; before InitializeSdk.
    virtual void SetSdkKey(std::string_view key) = 0;
    // Starts the service; `initialized` is called once it is ready (a later frame).
    virtual void InitializeSdk(std::function<void()> initialized) = 0;
    virtual bool isInitialized() const = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetIsAgeRestrictedUser(bool restricted) = 0;

    virtual void SetInterstitialListener(InterstitialListener listener) = 0;
    virtual void SetRewardedListener(RewardedListener listener) = 0;

    // Starts loading one ad for the unit; a unit holds at most one loaded ad. Ends in a later
    // frame with the ad ready or with loadFailed.
    virtual void LoadInterstitial(std::string_view adUnitId) = 0;
    virtual bool IsInterstitialReady(std::string_view adUnitId) const = 0;
    // Shows the unit's loaded ad (consuming it); displayFailed when none is loaded or another
    // ad is on the screen.
    virtual void ShowInterstitial(std::string_view adUnitId) = 0;

    virtual void LoadRewardedAd(std::string_view adUnitId) = 0;
    virtual bool IsRewardedAdReady(std::string_view adUnitId) const = 0;
    virtual void ShowRewardedAd(std::string_view adUnitId) = 0;
};

}  // namespace ab
