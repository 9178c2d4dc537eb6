/*
 * Counts each Init call, but sets the flag and logs only on the first.
 */
#include "platform/outside/DesktopSocialSdk.h"

#include "platform/core/Log.h"

namespace ab {

void DesktopSocialSdk::Init() {
    ++initCount_;
    if (initialized_) return;
    initialized_ = true;
    Log::Info("social: initialised with default settings (desktop stand-in, no network)");
}

}  // namespace ab
