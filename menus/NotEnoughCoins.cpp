#include "menus/NotEnoughCoins.h"

#include "platform/scene/GameObject.h"
#include "profile/CurrencyManager.h"

namespace ab {

void NotEnoughCoins::OnVideoFinished(bool watched) {
    if (!watched) return;
    CurrencyManager::Instance().AddCoins(kRewardCoins, "reward", "ads_watch");
    Close();
}

void NotEnoughCoins::Close() {
    gameObject().SetActive(false);
}

}  // namespace ab
