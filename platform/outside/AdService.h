#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ab {

// The two kinds of full-screen video: interstitials, shown between screens, and rewarded
// videos, which earn the player something when watched to the end.
enum class AdKind { Interstitial, Rewarded };

// Why a load ended without an ad.
enum class AdLoadError {
    NoAdToGive,         // the service had no ad for the unit this time
    ServiceNotStarted,  // Load was called before the service had started
};

// The advertising mediation service as the game sees it: full-screen interstitial and rewarded
// videos, one ad unit identifier per kind. Every listener is called on the main thread from the
// engine's frame loop, never from inside one of the calls below, and once per event: a shown
// ad ends with exactly one closed or one display-failed call (a rewarded video may report its
// reward before it is closed). Setting a listener replaces the previous one.
//
// The service does not keep the game's consent rules: the game calls Load only after consent.
class AdService {
public:
    struct InterstitialListener {
        std::function<void(const std::string& adUnitId, AdLoadError error)> loadFailed;
        std::function<void(const std::string& adUnitId)> displayFailed;
        std::function<void(const std::string& adUnitId)> clicked;
        std::function<void(const std::string& adUnitId)> closed;
    };
    struct RewardedListener {
        std::function<void(const std::string& adUnitId, AdLoadError error)> loadFailed;
        std::function<void(const std::string& adUnitId)> displayFailed;
        std::function<void(const std::string& adUnitId)> clicked;
        std::function<void(const std::string& adUnitId)> closed;
        std::function<void(const std::string& adUnitId)> rewardEarned;
    };

    virtual ~AdService() = default;

    // The application key; before Start.
    virtual void SetApplicationKey(std::string_view key) = 0;
    // Starts the service; `started` is called once it is ready (a later frame).
    virtual void Start(std::function<void()> started) = 0;
    virtual bool isStarted() const = 0;
    // Whether the player has agreed to personalised ads, and whether they are a minor.
    virtual void SetConsent(bool consent) = 0;
    virtual void SetAgeRestricted(bool restricted) = 0;

    virtual void SetInterstitialListener(InterstitialListener listener) = 0;
    virtual void SetRewardedListener(RewardedListener listener) = 0;

    // Starts loading one ad of `kind` for the unit; a unit holds at most one loaded ad. Ends in
    // a later frame with the ad ready or with loadFailed.
    virtual void Load(AdKind kind, std::string_view adUnitId) = 0;
    virtual bool IsLoaded(AdKind kind, std::string_view adUnitId) const = 0;
    // Shows the unit's loaded ad (using it up); displayFailed when none is loaded or another ad
    // is on the screen.
    virtual void Show(AdKind kind, std::string_view adUnitId) = 0;
};

}  // namespace ab
