/*
 * Chooses one of two rank-up windows, fills it and reveals the overlay, and on closing gives the
 * rating dialog its turn.
 */
#include "battle_ui/RankUpController.h"

#include "battle_ui/RankUpWindow.h"
#include "menus/RateUsController.h"
#include "platform/scene/GameObject.h"
#include "profile/ArmoryManager.h"
#include "profile/RankManager.h"

namespace ab {

void RankUpController::Show() {
    // The raw rank is used here, as in RankUpWindow::Setup, not the displayed value, which is one
    // higher.
    const bool rewards = ArmoryManager::Instance().HasNewItem(RankManager::Instance().Rank());
    RankUpWindow* chosen = rewards ? withRewards.get() : noRewards.get();
    RankUpWindow* other = rewards ? noRewards.get() : withRewards.get();
    // A second rank-up on the same screen may choose the other window.
    if (other && other != chosen) other->gameObject().SetActive(false);
    if (chosen) chosen->Setup();
    gameObject().SetActive(true);
}

void RankUpController::Close() {
    if (RateUsController* rate = rateUsController.get(); rate && rate->ShouldDisplayRateUs())
        rate->Show();
    gameObject().SetActive(false);
}

bool RankUpController::isShowing() const {
    return gameObject().activeSelf();
}

RankUpWindow* RankUpController::shownWindow() const {
    if (!isShowing()) return nullptr;
    // A window's own active flag outlives hiding the overlay, which is why isShowing is tested
    // first.
    for (RankUpWindow* w : {withRewards.get(), noRewards.get()})
        if (w && w->isShowing()) return w;
    return nullptr;
}

}  // namespace ab
