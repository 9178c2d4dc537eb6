/*
 * Over is polled after Start and measures how long no ad or waiting panel has been up, with
 * quietSince_ holding the start of that quiet or -1.
 */
#include "app/autoplay/VideoWait.h"

#include "ads_analytics/AdsLoader.h"
#include "app/GameWorld.h"
#include "app/autoplay/AutoplaySession.h"
#include "platform/scene/GameObject.h"

namespace ab {

void VideoWait::Start() {
    active_ = true;
    quietSince_ = -1;
}

bool VideoWait::Over(const AutoplaySession& s, const AdsLoader* loader) {
    if (!active_) return false;
    const bool busy =
        (loader && loader->gameObject().activeSelf()) || s.world.outside().ads().shown();
    const double now = AutoplaySession::Now();
    // The first quiet poll only notes the time, and a busy one clears it: quiet from 10.0 is over
    // at 11.0.
    if (busy || quietSince_ < 0) {
        quietSince_ = busy ? -1 : now;
        return false;
    }
    if (now - quietSince_ < kSettleSeconds) return false;
    active_ = false;
    return true;
}

}  // namespace ab
