/*
 * Trades a watched video for coins: WatchAds starts the video with a callback, and the callback's
 * result decides in OnVideoFinished whether coins are added and the dialog hidden.
 */
#include "menus/NotEnoughCoins.h"

#include "ads_analytics/AdsLoader.h"
#include "ads_analytics/ProfileEvents.h"
#include "platform/scene/GameObject.h"
#include "profile/CurrencyManager.h"
#include "services/UiSoundsManager.h"

namespace ab {

void NotEnoughCoins::WatchAds(const std::string& placement) {
    if (UiSoundsManager* sounds = UiSoundsManager::Instance()) sounds->Click();
    AdsLoader* loader = adsLoader.get();
    if (!loader) return;
    // The result arrives through a callback, so the dialog is looked up again then rather than
    // captured as a bare this.
    Ref<NotEnoughCoins> self(this);
    loader->Show(
        [self](bool watched) {
            if (NotEnoughCoins* dialog = self.get()) dialog->OnVideoFinished(watched);
        },
        placement);
}

void NotEnoughCoins::OnVideoFinished(bool watched) {
    if (!watched) return;
    CurrencyManager::Instance().AddCoins(kRewardCoins, ProfileEvents::kReward,
                                         ProfileEvents::kAdsWatch);
    Close();
}

void NotEnoughCoins::Close() {
    gameObject().SetActive(false);
}

}  // namespace ab
