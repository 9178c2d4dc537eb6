#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/outside/AdService.h"
#include "platform/outside/DesktopAdMode.h"
#include "platform/scene/EngineSystem.h"

namespace ab {

class Rng;

// The desktop stand-in for the ad mediation service. It is an engine system: register it with
// Engine::AddSystem and it runs at the start of every frame (PollInput), where it advances its
// simulated clocks by the frame time and then calls the listeners whose events are due, in the
// order they happened. Calls into the service only change its state and queue events, so no
// listener ever runs inside one of them; events queued while listeners run wait for the next
// frame.
//
// Simulated times: initialisation kInitSeconds, each load kLoadSeconds. A shown card counts
// down kRewardedSeconds (rewarded) or kInterstitialSeconds; a rewarded video earns its reward
// when its countdown ends (rewardReceived, before the card closes). The player closes the card
// (CloseShown; closing a rewarded video early earns nothing) or taps it (ClickShown: clicked).
// AdVideoOverlay draws the card and forwards those presses.
//
// Loads before the service is initialised fail with kErrorNotInitialized; a unit that has no
// ad to give fails with kErrorNoFill. Main thread only.
class DesktopAdService final : public AdService, public EngineSystem {
public:
    static constexpr double kInitSeconds = 0.25;
    static constexpr double kLoadSeconds = 0.75;
    static constexpr double kRewardedSeconds = 5.0;
    static constexpr double kInterstitialSeconds = 3.0;
    static constexpr float kFlakyLoadFailure = 0.5f;      // chance that a Flaky load fails
    static constexpr float kFlakyDisplayFailure = 0.25f;  // chance that a Flaky show fails
    static constexpr int kErrorNoFill = 204;
    static constexpr int kErrorNotInitialized = -5;

    // The ad on the screen.
    struct Shown {
        bool rewarded = false;
        std::string adUnitId;
        double lengthSeconds = 0;
        double secondsLeft = 0;  // counts down to 0
        bool rewardEarned = false;
    };

    // `rng` is the generator Flaky draws from (the shared one when null); it must outlive the
    // service.
    explicit DesktopAdService(DesktopAdMode mode, Rng* rng = nullptr);

    DesktopAdMode mode() const { return mode_; }
    const std::string& sdkKey() const { return sdkKey_; }
    bool hasUserConsent() const { return consent_; }
    bool isAgeRestrictedUser() const { return ageRestricted_; }
    // Loads begun so far (a load asked for while one is loading or loaded begins nothing).
    int loadsStarted() const { return loadsStarted_; }

    // The card on the screen, if any.
    const std::optional<Shown>& shown() const { return shown_; }
    // The player closes the card: hidden (a rewarded video closed before its countdown ended
    // earns nothing). Nothing when no card is shown.
    void CloseShown();
    // The player taps the card: clicked. Nothing when no card is shown.
    void ClickShown();

    // Advances the simulated clocks by `seconds` (>= 0) and calls the due listeners. The
    // frame loop calls it from PollInput with the frame time; tests may call it directly.
    void Advance(double seconds);
    void PollInput() override;

    // AdService
    void SetSdkKey(std::string_view key) override { sdkKey_ = key; }
    void InitializeSdk(std::function<void()> initialized) override;
    bool isInitialized() const override { return initialized_; }
    void SetHasUserConsent(bool consent) override { consent_ = consent; }
    void SetIsAgeRestrictedUser(bool restricted) override { ageRestricted_ = restricted; }
    void SetInterstitialListener(InterstitialListener listener) override;
    void SetRewardedListener(RewardedListener listener) override;
    void LoadInterstitial(std::string_view adUnitId) override { Load(false, adUnitId); }
    bool IsInterstitialReady(std::string_view adUnitId) const override;
    void ShowInterstitial(std::string_view adUnitId) override { Show(false, adUnitId); }
    void LoadRewardedAd(std::string_view adUnitId) override { Load(true, adUnitId); }
    bool IsRewardedAdReady(std::string_view adUnitId) const override;
    void ShowRewardedAd(std::string_view adUnitId) override { Show(true, adUnitId); }

private:
    enum class UnitState { Empty, Loading, Ready };
    struct Unit {
        bool rewarded = false;
        std::string id;
        UnitState state = UnitState::Empty;
        double secondsLeft = 0;  // while Loading
        int failure = 0;         // error code the load ends with; 0 = it succeeds
    };
    enum class Event { LoadFailed, DisplayFailed, Clicked, Hidden, RewardReceived };

    Unit& UnitFor(bool rewarded, std::string_view id);
    const Unit* FindUnit(bool rewarded, std::string_view id) const;
    void Load(bool rewarded, std::string_view adUnitId);
    void Show(bool rewarded, std::string_view adUnitId);
    void Queue(bool rewarded, Event event, std::string adUnitId, int errorCode = 0);
    void Deliver(bool rewarded, Event event, const std::string& adUnitId, int errorCode) const;
    template <typename Listener>
    static void Call(const Listener& listener, Event event, const std::string& adUnitId,
                     int errorCode);
    bool Roll(float chance);

    DesktopAdMode mode_;
    Rng* rng_;
    std::string sdkKey_;
    bool consent_ = false;
    bool ageRestricted_ = false;
    bool initializing_ = false;
    bool initialized_ = false;
    double initSecondsLeft_ = 0;
    int loadsStarted_ = 0;
    std::function<void()> onInitialized_;
    InterstitialListener interstitial_;
    RewardedListener rewarded_;
    std::vector<Unit> units_;
    std::optional<Shown> shown_;
    // Events waiting for the next delivery, in the order they happened.
    std::vector<std::function<void()>> queue_;
};

}  // namespace ab
