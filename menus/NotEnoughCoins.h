#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class AdsLoader;

// The coin-shortage dialog the selection screens open when the user cannot pay: it offers
// kRewardCoins for a rewarded video. A watched video adds the coins ("reward", "ads_watch") and
// closes the dialog; a failed or cancelled one leaves the dialog open and the balance as it was.
class NotEnoughCoins : public Component {
public:
    static constexpr int kRewardCoins = 300;
    static constexpr const char* kPlacement = "not_enough_coins";

    Ref<AdsLoader> adsLoader;  // the rewarded-video waiting panel

    // The watch-video button, with the placement set on it: a click, then the video.
    void WatchAds(const std::string& placement);
    // The end of the video: `watched` is false when it failed or was cancelled.
    void OnVideoFinished(bool watched);
    void Close();
};

}  // namespace ab
