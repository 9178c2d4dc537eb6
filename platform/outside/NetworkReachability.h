#pragma once

#include <memory>

namespace ab {

// Whether the device reports any network reachability (mobile data or a local network), as
// the ad events' "connection" asks. It says nothing about whether a given server answers.
class NetworkReachability {
public:
    virtual ~NetworkReachability() = default;
    virtual bool IsReachable() = 0;

    // This platform's check: DesktopReachability on the desktop, WebReachability in the
    // browser.
    static std::unique_ptr<NetworkReachability> ForThisDevice();
};

}  // namespace ab
