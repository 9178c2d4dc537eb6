#include "platform/outside/WebReachability.h"

namespace ab {

std::unique_ptr<NetworkReachability> NetworkReachability::ForThisDevice() {
    return std::make_unique<WebReachability>();
}

}  // namespace ab
