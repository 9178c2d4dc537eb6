#pragma once

#include <functional>
#include <string>

namespace ab {

// What the battle flow asks of the parts of the game around the battle scene: videos, scene
// changes, the rating dialog and the UI click. The app fills them in when it builds the scene;
// every one may be left empty, with the fallback named beside it, so a headless battle or a
// test needs none of them.
struct BattleFlowHooks {
    // A rewarded video for `placement`: `done(true)` once it was watched, `done(false)` when it
    // failed or the player gave up waiting. Empty: the request fails at once.
    std::function<void(const std::string& placement, std::function<void(bool)> done)> showRewarded;
    // An interstitial for `placement`, then `then` (also at once when none is shown). Empty: `then`
    // runs at once.
    std::function<void(const std::string& placement, std::function<void()> then)> showInterstitial;
    // Fades out and loads `scene` (home, leave). Empty: nothing happens (logged).
    std::function<void(const std::string& scene)> fadeToScreen;
    // Loads `scene` behind the loading screen (restart, next stage). Empty: nothing (logged).
    std::function<void(const std::string& scene)> loadScene;
    // A random death-match arena. Empty: "Arena_1_1".
    std::function<std::string()> randomGameScreen;
    // The rating dialog after a rank-up window: whether to show it, and showing it. Empty: never.
    std::function<bool()> shouldDisplayRateUs;
    std::function<void()> showRateUs;
    // The UI click sound. Empty: silence.
    std::function<void()> playClickSound;

    void ShowRewarded(const std::string& placement, std::function<void(bool)> done) const;
    void ShowInterstitial(const std::string& placement, std::function<void()> then) const;
    void FadeToScreen(const std::string& scene) const;
    void LoadScene(const std::string& scene) const;
    std::string RandomGameScreen() const;
    void PlayClickSound() const {
        if (playClickSound) playClickSound();
    }
};

}  // namespace ab
