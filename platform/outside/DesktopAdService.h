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
// Simulated times: starting kStartSeconds, each load kLoadSeconds. A shown card counts down
// kRewardedSeconds (rewarded) or kInterstitialSeconds; a rewarded video earns its reward when
// its countdown ends (rewardEarned, before the card closes). The player closes the card
// (CloseShown; closing a rewarded video early earns nothing) or taps it (ClickShown: clicked).
// AdVideoOverlay draws the card and forwards those presses.
//
// Loads before the service has started fail with AdLoadError::ServiceNotStarted; a unit that
// has no ad to give fails with AdLoadError::NoAdToGive. Main thread only.
class DesktopAdService final : public AdService, public EngineSystem {
public:
    static constexpr double kStartSeconds = 0.25;
    static constexpr double kLoadSeconds = 0.75;
    static constexpr double kRewardedSeconds = 5.0;
    static constexpr double kInterstitialSeconds = 3.0;
    static constexpr float kFlakyLoadFailure = 0.5f;      // chance that a Flaky load fails
    static constexpr float kFlakyDisplayFailure = 0.25f;  // chance that a Flaky show fails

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
    const std::string& applicationKey() const { return applicationKey_; }
    bool consent() const { return consent_; }
    bool ageRestricted() const { return ageRestricted_; }
    // Loads begun so far (a load asked for while one is loading or loaded begins nothing).
    int loadsStarted() const { return loadsStarted_; }

    // The card on the screen, if any.
    const std::optional<Shown>& shown() const { return shown_; }
    // The player closes the card: closed (a rewarded video closed before its countdown ended
    // earns nothing). Nothing when no card is shown.
    void CloseShown();
    // The player taps the card: clicked. Nothing when no card is shown.
    void ClickShown();

    // Advances the simulated clocks by `seconds` (>= 0) and calls the due listeners. The
    // frame loop calls it from PollInput with the frame time; tests may call it directly.
    void Advance(double seconds);
    void PollInput() override;

    // What the service holds between two frames, as plain values: a replay starts its battle
    // with the service as it was (the listeners are the game's to set again; the "started"
    // notification still due, if any, goes to the one Start gave).
    enum class UnitState { Empty, Loading, Ready };
    struct Unit {
        bool rewarded = false;
        std::string id;
        UnitState state = UnitState::Empty;
        double secondsLeft = 0;  // while Loading
        // What the load ends with; none: it succeeds.
        std::optional<AdLoadError> failure = std::nullopt;
    };
    enum class Event { LoadFailed, DisplayFailed, Clicked, Closed, RewardEarned, Started };
    struct Pending {
        Event event = Event::Closed;
        bool rewarded = false;
        std::string adUnitId;
        AdLoadError error = AdLoadError::NoAdToGive;
    };
    struct Snapshot {
        bool consent = false, ageRestricted = false;
        bool starting = false, started = false;
        double startSecondsLeft = 0;
        int loadsStarted = 0;
        std::vector<Unit> units;
        std::optional<Shown> shown;
        std::vector<Pending> queue;  // events waiting for the next frame, in order
    };
    Snapshot Save() const;
    void Restore(const Snapshot& snapshot);

    // AdService
    void SetApplicationKey(std::string_view key) override { applicationKey_ = key; }
    void Start(std::function<void()> started) override;
    bool isStarted() const override { return started_; }
    void SetConsent(bool consent) override { consent_ = consent; }
    void SetAgeRestricted(bool restricted) override { ageRestricted_ = restricted; }
    void SetInterstitialListener(InterstitialListener listener) override;
    void SetRewardedListener(RewardedListener listener) override;
    void Load(AdKind kind, std::string_view adUnitId) override;
    bool IsLoaded(AdKind kind, std::string_view adUnitId) const override;
    void Show(AdKind kind, std::string_view adUnitId) override;

private:
    Unit& UnitFor(bool rewarded, std::string_view id);
    const Unit* FindUnit(bool rewarded, std::string_view id) const;
    void Queue(bool rewarded, Event event, std::string adUnitId,
               AdLoadError error = AdLoadError::NoAdToGive);
    void Deliver(const Pending& pending) const;
    template <typename Listener>
    static void Call(const Listener& listener, Event event, const std::string& adUnitId,
                     AdLoadError error);
    bool Roll(float chance);

    DesktopAdMode mode_;
    Rng* rng_;
    std::string applicationKey_;
    bool consent_ = false;
    bool ageRestricted_ = false;
    bool starting_ = false;
    bool started_ = false;
    double startSecondsLeft_ = 0;
    int loadsStarted_ = 0;
    std::function<void()> onStarted_;
    InterstitialListener interstitial_;
    RewardedListener rewarded_;
    std::vector<Unit> units_;
    std::optional<Shown> shown_;
    // Events waiting for the next delivery, in the order they happened.
    std::vector<Pending> queue_;
};

}  // namespace ab
