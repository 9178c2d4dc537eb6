#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class AdsLoader;

// A bonus offer of the bonus island (a perk or a full heal), paid for with a rewarded video.
// The offer is this component's object: Show activates it. Accepting plays the video for the
// placement the accept button names; a watched video calls the callback with true and closes
// the offer, a failed one leaves it open. Declining calls it with false and closes it.
class BonusAdsOfferController : public Component {
public:
    Ref<AdsLoader> adsLoader;  // the waiting panel of the rewarded video
    std::function<void(bool)> onResult;

    void Show(std::function<void(bool)> callback);
    // The accept button, with its ad placement (scene data).
    void ProvideBonus(const std::string& placement);
    // The decline button.
    void Close();
    bool isShowing() const;

private:
    void Finish(bool accepted);

    bool waiting_ = false;  // a video is being fetched or shown
    int request_ = 0;
};

}  // namespace ab
