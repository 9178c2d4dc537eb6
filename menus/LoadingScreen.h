#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneLoad.h"

namespace ab {

// The loading overlay that takes the player into an arena (and from one arena to the next): it
// loads the next scene in the background, plays its fade-out once the load is all but done, and
// only when that animation has ended lets the new scene replace the current one (the overlay
// goes with the old scene).
//
// The overlay's object starts inactive; a caller activates it, then calls LoadScene (or sets
// screenName and calls LoadSceneAsync). Its Animator plays FadeAnimation's controller: the
// trigger "FadeOut" starts the fade, whose end calls OnFadeComplete through the animation event
// of that name.
class LoadingScreen : public Component, public AnimationEventReceiver {
public:
    static constexpr std::array<std::string_view, 15> GameScreens{
        "Arena_1_1", "Arena_1_2", "Arena_1_3", "Arena_2_1", "Arena_2_2",
        "Arena_2_3", "Arena_3_1", "Arena_3_2", "Arena_3_3", "Arena_4_1",
        "Arena_4_2", "Arena_4_3", "Arena_5_1", "Arena_5_2", "Arena_5_3"};
    static constexpr std::string_view kFadeOutTrigger = "FadeOut";
    static constexpr int FadeOut = Animator::StringToHash(kFadeOutTrigger);
    static constexpr double kLoadDelaySeconds = 1.0;  // before the background load starts
    // A load held back from activation stops at this progress.
    static constexpr float kHeldProgress = 0.9f;

    // ---- scene data ----------------------------------------------------------------------
    std::string screenName = "MenuScreen";
    bool loadOnStart = false;  // load screenName as soon as the overlay starts

    // One of GameScreens, drawn uniformly from the shared generator.
    static std::string RandomGameScreen();

    // Sets screenName and starts LoadSceneAsync.
    void LoadScene(std::string name);
    // Starts the loading routine for screenName (the overlay must be active).
    void LoadSceneAsync();
    // The end of the fade-out: the loaded scene may now replace the current one.
    void OnFadeComplete();

    Animator* animator() const { return animator_.get(); }
    const std::shared_ptr<SceneLoad>& operation() const { return operation_; }
    bool fadeStarted() const { return fadeStarted_; }

    void Start() override;
    void OnAnimationEvent(std::string_view name, int value) override;

private:
    Routine Loading();

    Ref<Animator> animator_;
    std::shared_ptr<SceneLoad> operation_;
    bool fadeStarted_ = false;
};

}  // namespace ab
