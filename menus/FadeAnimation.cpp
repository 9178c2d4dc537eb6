/*
 * Builds the fade-out animation in code and drives curtain opacity for both halves of a scene
 * change. FadeCurtain reads its alpha from the animator's state, whereas SceneFadeIn needs no
 * animator and counts its own time.
 */
#include "menus/FadeAnimation.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace ab {
namespace {

constexpr float kShownLoopSeconds = 1.f;  // "Shown" only waits; its length is arbitrary

std::shared_ptr<const AnimatorController> Build() {
    AnimatorParameter fadeOut;
    fadeOut.name = "FadeOut";
    fadeOut.id = Animator::StringToHash(fadeOut.name);
    fadeOut.type = AnimatorParameterType::Trigger;

    AnimatorState shown;
    shown.name = "Shown";
    shown.id = Animator::StringToHash(shown.name);
    shown.lengthSeconds = kShownLoopSeconds;
    shown.loop = true;

    AnimatorState fading;
    fading.name = "FadeOut";
    fading.id = Animator::StringToHash(fading.name);
    fading.lengthSeconds = FadeAnimation::kFadeSeconds;
    fading.events.push_back(AnimationEvent{FadeAnimation::kFadeSeconds, "OnFadeComplete", 0});

    AnimatorTransition start;
    // These are positions in the state list passed below, so reordering {shown, fading} would
    // break the transition.
    start.from = 0;
    start.to = 1;
    start.conditions.push_back(AnimatorCondition{0, AnimatorCompare::Set});
    return std::make_shared<const AnimatorController>(
        "fade overlay", std::vector<AnimatorParameter>{fadeOut},
        std::vector<AnimatorState>{shown, fading}, std::vector<AnimatorTransition>{start}, 0);
}

}  // namespace

std::shared_ptr<const AnimatorController> FadeAnimation::Controller() {
    // Built on the first call, then shared; it is const, so no overlay can alter it for the
    // others.
    static const std::shared_ptr<const AnimatorController> controller = Build();
    return controller;
}

void FadeCurtain::LateUpdate() {
    Image* image = curtain.get();
    Animator* a = animator.get();
    if (!image || !a) return;
    // Halfway through the fade, at 0.225 s, alpha is 0.5. The clamp keeps it at 1 if the
    // normalized time runs past the end.
    const float alpha = a->IsInState("FadeOut") ? Mathf::Clamp01(a->normalizedTime()) : 0.f;
    image->color.a = alpha;
}

void SceneFadeIn::Start() {
    // Starts opaque so that the scene is covered until LateUpdate begins to lift the curtain.
    if (Image* image = curtain.get()) image->color.a = 1.f;
}

void SceneFadeIn::LateUpdate() {
    Image* image = curtain.get();
    if (!image) return;
    elapsed_ += Time::deltaTime();
    // After 0.175 s alpha is 0.5; from 0.35 s on it is 0 and the curtain's object is switched off.
    const float alpha = 1.f - Mathf::Clamp01(elapsed_ / kSeconds);
    image->color.a = alpha;
    if (alpha <= 0.f) image->gameObject().SetActive(false);
}

}  // namespace ab
