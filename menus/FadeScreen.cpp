/*
 * Keeps the target scene's name through a fade: FadeToScreen stores it and fires the trigger, and
 * the closing animation event leads through OnAnimationEvent to OnFadeComplete, which loads it.
 */
#include "menus/FadeScreen.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

namespace ab {

void FadeScreen::Awake() {
    animator_ = GetComponent<Animator>();
}

void FadeScreen::FadeToScreen(std::string screen) {
    screenToLoad = std::move(screen);
    Animator* a = animator_.get();
    // Without an Animator no closing event would come, so the load is run directly.
    if (!a) {
        Log::Warn("fade screen: no fade animation, loading {} at once", screenToLoad);
        OnFadeComplete();
        return;
    }
    a->SetTrigger(FadeOut);
}

void FadeScreen::OnFadeComplete() {
    if (!screenToLoad.empty()) engine().LoadScene(screenToLoad);
}

void FadeScreen::OnAnimationEvent(std::string_view name, int) {
    if (name == "OnFadeComplete") OnFadeComplete();
}

}  // namespace ab
