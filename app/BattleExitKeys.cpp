/*
 * Polls the input once per frame and hands the scene over to one of the two overlays. The flag
 * leaving_ is raised only when the needed overlay exists, and from then on further presses are
 * ignored.
 */
#include "app/BattleExitKeys.h"

#include "combat/ArenaController.h"
#include "league/LeagueManager.h"
#include "menus/FadeScreen.h"
#include "menus/LoadingScreen.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Engine.h"

namespace ab {

void BattleExitKeys::Update() {
    if (leaving_) return;
    const InputSystem* input = InputSystem::Of(engine());
    if (!input) return;
    if (input->controls().back) {
        if (FadeScreen* fade = fadeScreen.get()) {
            leaving_ = true;
            fade->FadeToScreen("MenuScreen");
        }
        // The back key uses up the frame even without a fade screen, so R is not looked at in the
        // same frame.
        return;
    }
    if (!input->keyboardCaptured() && input->state().GetKeyDown(Key::R)) {
        LoadingScreen* loading = loadingScreen.get();
        if (!loading) return;
        leaving_ = true;
        // The overlay's object is activated before LoadScene is called on it.
        loading->gameObject().SetActive(true);
        if (ArenaController::mode == Mode::League) {
            LeagueManager::Instance().PrepareForBattle();
            loading->LoadScene(LeagueManager::Instance().ActiveArena());
        } else {
            loading->LoadScene(LoadingScreen::RandomGameScreen());
        }
    }
}

}  // namespace ab
