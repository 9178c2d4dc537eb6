#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class AnimatorController;
class Animator;
class Image;

// The animation the loading and fade overlays play: the state "Shown" (the curtain is clear)
// and, on the trigger "FadeOut", the state "FadeOut", which darkens the curtain over
// kFadeSeconds and calls "OnFadeComplete" at its end, then holds it dark.
class FadeAnimation {
public:
    static constexpr float kFadeSeconds = 0.45f;

    // One controller shared by every overlay.
    static std::shared_ptr<const AnimatorController> Controller();
};

// Colours the overlay's curtain from its animator: clear in "Shown", darkening through
// "FadeOut" (its alpha follows the fade's normalized time), dark once it has ended.
class FadeCurtain : public Component {
public:
    Ref<Image> curtain;
    Ref<Animator> animator;

    void LateUpdate() override;
};

// Lifts a dark curtain over a scene that has just appeared (the other half of a fade): the
// curtain's alpha falls from 1 to 0 over kSeconds of game time, then its object hides.
class SceneFadeIn : public Component {
public:
    static constexpr float kSeconds = 0.35f;
    Ref<Image> curtain;

    void Start() override;
    void LateUpdate() override;

private:
    float elapsed_ = 0.f;
};

}  // namespace ab
