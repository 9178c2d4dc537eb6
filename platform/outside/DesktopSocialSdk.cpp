/*
 * Counts each Start call, but sets the started flag and logs only on the first.
 */
#include "platform/outside/DesktopSocialSdk.h"

#include "platform/core/Log.h"

namespace ab {

void DesktopSocialSdk::Start() {
    ++startCount_;
    if (started_) return;
    started_ = true;
    Log::Info("social: initialised with default settings (desktop stand-in, no network)");
}

}  // namespace ab
