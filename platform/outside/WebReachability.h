#pragma once

#include "platform/outside/NetworkReachability.h"

namespace ab {

// Reachability in the browser build: the browser's own online state (navigator.onLine, false
// in flight mode or without any network). Outside a browser (the command line under node) the
// device counts as reachable.
class WebReachability final : public NetworkReachability {
public:
    bool IsReachable() override;
};

}  // namespace ab
