#include "profile/DailyRewardController.h"

#include "platform/scene/GameObject.h"
#include "profile/DailyRewardManager.h"

namespace ab {

void DailyRewardController::Show() {
    gameObject().SetActive(true);
}

bool DailyRewardController::isShowing() const {
    return gameObject().activeSelf();
}

void DailyRewardController::Collect() {
    DailyRewardManager& rewards = DailyRewardManager::Instance();
    // The window may have stayed open past a clock change; the date decides, not the button.
    if (isShowing() && rewards.IsRewardAvailable()) rewards.Collect();
    gameObject().SetActive(false);
    if (onClosed) onClosed();
}

}  // namespace ab
