#pragma once

namespace ab {

class AdsLoader;
class AutoplaySession;

// Waiting out a rewarded video that a tap asked for. The waiting panel and the ad's card are
// the AdPlayer's to play; this only tells when it is all over: once the screen's waiting panel
// is hidden and no ad is shown, for kSettleSeconds of game time (the reward or the refusal
// arrives with the card's close, a frame or two later).
class VideoWait {
public:
    static constexpr double kSettleSeconds = 1.0;

    void Start();
    bool active() const { return active_; }
    // True in the frame it is over (it is then no longer active).
    bool Over(const AutoplaySession& session, const AdsLoader* loader);

private:
    bool active_ = false;
    double quietSince_ = -1;
};

}  // namespace ab
