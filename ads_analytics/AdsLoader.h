#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace ab {

// The small waiting panel every rewarded request of the game goes through: it shows itself,
// waits until AdsIntegration holds a loaded rewarded video (looking every PollSeconds, for as
// long as it is shown), then shows the video and hides. Its cancel button (Close) gives up:
// the caller hears false once.
//
//     adsLoader->Show([this](bool ok) { if (ok) Revive(); else ResumeCountdown(); }, "revive");
//
// The component sits on the panel's own object (AdsLoaderPanel::Build makes one); hiding that
// object ends any scheduled look. In a world without an AdsIntegration (tools, tests of other
// screens) Show succeeds at once without a video, as the game does in its editor.
class AdsLoader : public Component {
public:
    static constexpr double PollSeconds = 2.0;

    std::function<void(bool)> onResult;  // the caller's callback of the request being waited on

    // Stores `action`, shows the panel and starts TryToShowAds(placement).
    void Show(std::function<void(bool)> action, std::string placement);
    // The waiting routine: ends if the panel was hidden; without a loaded video, looks again
    // after PollSeconds; with one, ShowRewardedAd(onResult, placement) and hides the panel.
    Routine TryToShowAds(std::string placement);
    // The cancel button: hides the panel and calls onResult(false) once, if set.
    void Close();
};

}  // namespace ab
