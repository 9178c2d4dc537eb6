#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/outside/NetworkReachability.h"

namespace ab {

// Reachability on a Linux desktop: some interface other than the loopback is up, has its link
// (running), and carries a route — an IPv4 route in /proc/net/route, or an IPv6 route in
// /proc/net/ipv6_route other than link-local, multicast, local-address and reject ones.
// Interfaces come from getifaddrs. Each call looks again (a few small reads); unreadable route
// tables count as no routes.
class DesktopReachability final : public NetworkReachability {
public:
    struct Interface {
        std::string name;
        bool up = false;
        bool running = false;
        bool loopback = false;
    };

    bool IsReachable() override;

    // The names of the interfaces that carry a usable route, from the texts of
    // /proc/net/route and /proc/net/ipv6_route (either may be empty).
    static std::set<std::string> RoutedInterfaces(std::string_view ipv4Routes,
                                                  std::string_view ipv6Routes);
    static bool Reachable(const std::vector<Interface>& interfaces,
                          const std::set<std::string>& routed);
    // The machine's interfaces now (getifaddrs); empty when it fails.
    static std::vector<Interface> ListInterfaces();
};

}  // namespace ab
