#pragma once

#include <string>
#include <string_view>

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

// The fade overlay of an arena scene, the way home: FadeToScreen ("MenuScreen") fires the fade
// animation, and its end (the animation event "OnFadeComplete") loads the scene at once,
// replacing every open scene. The overlay plays FadeAnimation's controller on its Animator;
// unlike the loading screen it is active from the scene's start (its curtain is transparent
// until the trigger).
class FadeScreen : public Component, public AnimationEventReceiver {
public:
    static constexpr int FadeOut = Animator::StringToHash("FadeOut");

    std::string screenToLoad;

    // Sets screenToLoad and starts the fade.
    void FadeToScreen(std::string screen);
    // The end of the fade: loads screenToLoad.
    void OnFadeComplete();

    Animator* animator() const { return animator_.get(); }

    void Awake() override;
    void OnAnimationEvent(std::string_view name, int value) override;

private:
    Ref<Animator> animator_;
};

}  // namespace ab
