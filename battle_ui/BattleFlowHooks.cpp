/*
 * Forwards the battle flow's requests for videos and scene changes to optional callbacks, and
 * settles what happens when one is not set. A rewarded video then counts as failed, an
 * interstitial is passed over, a scene change only logs a warning, and the random screen is
 * "Arena_1_1".
 */
#include "battle_ui/BattleFlowHooks.h"

#include "platform/core/Log.h"

namespace ab {

void BattleFlowHooks::ShowRewarded(const std::string& placement,
                                   std::function<void(bool)> done) const {
    if (showRewarded) {
        showRewarded(placement, std::move(done));
        return;
    }
    Log::Debug("no rewarded videos in this game: \"{}\" fails", placement);
    // The answer comes before ShowRewarded returns, so callers must be ready for an immediate
    // callback.
    if (done) done(false);
}

void BattleFlowHooks::ShowInterstitial(const std::string& placement,
                                       std::function<void()> then) const {
    if (showInterstitial) {
        showInterstitial(placement, std::move(then));
        return;
    }
    // The continuation has to run even without an ad, or whatever waits behind it would never
    // happen.
    if (then) then();
}

void BattleFlowHooks::FadeToScreen(const std::string& scene) const {
    if (fadeToScreen)
        fadeToScreen(scene);
    else
        Log::Warn("battle flow: nothing to fade to \"{}\" with", scene);
}

void BattleFlowHooks::LoadScene(const std::string& scene) const {
    if (loadScene)
        loadScene(scene);
    else
        Log::Warn("battle flow: nothing to load \"{}\" with", scene);
}

std::string BattleFlowHooks::RandomGameScreen() const {
    return randomGameScreen ? randomGameScreen() : std::string("Arena_1_1");
}

}  // namespace ab
