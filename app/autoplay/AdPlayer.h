#pragma once

#include "platform/scene/Ref.h"

namespace ab {

class AdsLoader;
class AutoplaySession;

// Plays the screens the outside services put over the game wherever the player is, before
// anything else on the screen gets a look:
//   the consent panel   Accept (never the privacy-policy link, which opens a browser)
//   the ad's card       watched to the end of its countdown, then Close; every
//                       kClickEvery-th ad the card is tapped first (a click on the ad)
//   "Loading video…"    waited on for kPatienceSeconds of game time, then Cancel
// Act returns true while one of them is on top: the screens under it wait.
class AdPlayer {
public:
    static constexpr double kPatienceSeconds = 6.0;  // three looks of the waiting panel
    static constexpr int kClickEvery = 4;

    bool Act(AutoplaySession& session);

    int adsWatched() const { return adsWatched_; }
    int videosGivenUp() const { return givenUp_; }

private:
    bool ActOnCard(AutoplaySession& session);
    bool ActOnWaitingPanel(AutoplaySession& session);

    Ref<AdsLoader> waitingOn_;
    double waitingSince_ = 0;
    bool cardSeen_ = false;
    bool cardClicked_ = false;
    int adsWatched_ = 0;
    int givenUp_ = 0;
};

}  // namespace ab
