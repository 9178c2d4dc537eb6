/*
 * Asks the browser for its online state at each call, counting an unknown state as online, and
 * supplies this check as the device's NetworkReachability.
 */
#include "platform/outside/WebReachability.h"

#include <emscripten.h>

namespace ab {
namespace {

// clang-format off
EM_JS(int, AbBrowserOnline, (), {
    if (typeof navigator === "undefined" || typeof navigator.onLine !== "boolean") return 1;
    return navigator.onLine ? 1 : 0;
});
// clang-format on

}  // namespace

bool WebReachability::IsReachable() {
    return AbBrowserOnline() != 0;
}

std::unique_ptr<NetworkReachability> NetworkReachability::ForThisDevice() {
    return std::make_unique<WebReachability>();
}

}  // namespace ab
