#pragma once

#include "platform/outside/NetworkReachability.h"

namespace ab {

// Reachability in the browser build. The wasm program sees no network interfaces; until the
// page reports the browser's own online state, the device counts as reachable (a page that
// was loaded came over some network, or from the cache of one).
class WebReachability final : public NetworkReachability {
public:
    bool IsReachable() override { return true; }
};

}  // namespace ab
