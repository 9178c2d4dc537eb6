/*
 * Loads the next scene in a coroutine, held back from activation until the fade has ended. Loading
 * starts the fade and finishes; the animation event then returns through OnAnimationEvent to
 * OnFadeComplete, which lets the scene in. Until the wait is over operation_ is null.
 */
#include "menus/LoadingScreen.h"

#include "platform/core/Log.h"
#include "platform/core/Rng.h"
#include "platform/scene/Engine.h"

namespace ab {

std::string LoadingScreen::RandomGameScreen() {
    const int i = Rng::Shared().Range(0, static_cast<int>(GameScreens.size()));
    return std::string(GameScreens[static_cast<size_t>(i)]);
}

void LoadingScreen::Start() {
    animator_ = GetComponent<Animator>();
    if (loadOnStart) LoadSceneAsync();
}

void LoadingScreen::LoadScene(std::string name) {
    screenName = std::move(name);
    LoadSceneAsync();
}

void LoadingScreen::LoadSceneAsync() {
    // LoadScene may be called right after activation, before Start has looked the animator up.
    if (!animator_) animator_ = GetComponent<Animator>();
    StartRoutine(Loading());
}

Routine LoadingScreen::Loading() {
    co_await Seconds(kLoadDelaySeconds);
    operation_ = engine().LoadSceneAsync(screenName);
    if (!operation_) co_return;  // an unknown scene: the engine has logged it
    // Set before the first progress check; otherwise the new scene could take over before the
    // fade.
    operation_->allowSceneActivation = false;
    for (;;) {
        if (operation_->isDone()) co_return;
        if (operation_->progress() == kHeldProgress) {
            fadeStarted_ = true;
            if (Animator* a = animator_.get()) {
                a->SetTrigger(FadeOut);
            } else {
                Log::Warn("loading screen: no fade animation, activating {} at once", screenName);
                // With no animator no event would arrive, and the load would stay held.
                OnFadeComplete();
            }
            co_return;
        }
        co_await NextFrame();
    }
}

void LoadingScreen::OnFadeComplete() {
    if (operation_) operation_->allowSceneActivation = true;
}

void LoadingScreen::OnAnimationEvent(std::string_view name, int) {
    if (name == "OnFadeComplete") OnFadeComplete();
}

}  // namespace ab
