/*
 * Answers whether the machine has a network by joining two views of it: the interface list with
 * its flags, and the kernel's route tables. IsReachable gathers both afresh and passes them on as
 * plain values, so the parsing and the decision can run on made-up input. The interface name is
 * the key that ties a route to its interface.
 */
#include "platform/outside/DesktopReachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <cstdint>
#include <fstream>
#include <sstream>

namespace ab {
namespace {

// Route flags of the kernel's route tables (linux/route.h, linux/ipv6_route.h).
constexpr std::uint32_t kRouteUp = 0x0001;
constexpr std::uint32_t kRouteReject = 0x0200;
constexpr std::uint32_t kRouteLocal = 0x80000000;  // a route to one of the host's own addresses

// A file that cannot be opened gives an empty string, which the parsers read as a table without
// routes.
std::string ReadFile(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Succeeds only when the whole text is a number: "0003" gives 3, while "3x" stops after one
// character and fails. stoul throws on text with no digits or a value out of range, hence the
// catch. `out` may be changed even on failure, so use it only after true.
bool ParseHex(const std::string& text, std::uint32_t& out) {
    try {
        size_t used = 0;
        const unsigned long v = std::stoul(text, &used, 16);
        out = static_cast<std::uint32_t>(v);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

// "Iface Destination Gateway Flags ..." after one header line.
void AddIpv4(std::string_view table, std::set<std::string>& out) {
    std::istringstream lines{std::string(table)};
    std::string line;
    std::getline(lines, line);  // header
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway, flagsText;
        std::uint32_t flags = 0;
        if (!(fields >> iface >> destination >> gateway >> flagsText)) continue;
        if (!ParseHex(flagsText, flags)) continue;
        // Flags 0003 have the up bit and not the reject bit, so the interface counts; 0201 has
        // both and is passed over. The set absorbs an interface with several routes.
        if ((flags & kRouteUp) && !(flags & kRouteReject)) out.insert(iface);
    }
}

// "dest plen src plen nexthop metric refcnt use flags iface", no header.
void AddIpv6(std::string_view table, std::set<std::string>& out) {
    std::istringstream lines{std::string(table)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string destination, skip, flagsText, iface;
        std::uint32_t flags = 0;
        if (!(fields >> destination)) continue;
        bool complete = true;
        // Steps over the seven fields between the destination and the flags; a line that ends
        // early is skipped whole.
        for (int i = 0; i < 7 && complete; ++i)
            complete = static_cast<bool>(fields >> skip);
        if (!complete || !(fields >> flagsText >> iface) || !ParseHex(flagsText, flags)) continue;
        if (!(flags & kRouteUp) || (flags & (kRouteReject | kRouteLocal))) continue;
        // Link-local is fe80::/10. Ten fixed bits leave the third hex digit free between 8 and b,
        // hence four prefixes. The table writes addresses as plain hex without colons, so
        // comparing leading characters is enough.
        const bool linkLocal = destination.rfind("fe8", 0) == 0 ||
                               destination.rfind("fe9", 0) == 0 ||
                               destination.rfind("fea", 0) == 0 || destination.rfind("feb", 0) == 0;
        const bool multicast = destination.rfind("ff", 0) == 0;
        if (!linkLocal && !multicast) out.insert(iface);
    }
}

}  // namespace

std::set<std::string> DesktopReachability::RoutedInterfaces(std::string_view ipv4Routes,
                                                            std::string_view ipv6Routes) {
    std::set<std::string> routed;
    AddIpv4(ipv4Routes, routed);
    AddIpv6(ipv6Routes, routed);
    return routed;
}

// One interface must meet all the conditions by itself: a routed one without a link and a running
// one without a route do not add up to true.
bool DesktopReachability::Reachable(const std::vector<Interface>& interfaces,
                                    const std::set<std::string>& routed) {
    for (const Interface& i : interfaces)
        if (i.up && i.running && !i.loopback && routed.count(i.name)) return true;
    return false;
}

std::vector<DesktopReachability::Interface> DesktopReachability::ListInterfaces() {
    std::vector<Interface> out;
    ifaddrs* list = nullptr;
    // On failure there is no list to free, and the empty result makes Reachable answer false.
    if (getifaddrs(&list) != 0) return out;
    for (const ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_name) continue;
        bool seen = false;
        for (const Interface& i : out)
            seen = seen || i.name == a->ifa_name;
        if (seen) continue;  // one entry per address; the flags are the interface's
        const unsigned flags = a->ifa_flags;
        out.push_back(Interface{a->ifa_name, (flags & IFF_UP) != 0, (flags & IFF_RUNNING) != 0,
                                (flags & IFF_LOOPBACK) != 0});
    }
    // The entries own copies of the names, so they outlive the list.
    freeifaddrs(list);
    return out;
}

bool DesktopReachability::IsReachable() {
    return Reachable(ListInterfaces(), RoutedInterfaces(ReadFile("/proc/net/route"),
                                                        ReadFile("/proc/net/ipv6_route")));
}

// Defined here so that callers need only the interface's header.
std::unique_ptr<NetworkReachability> NetworkReachability::ForThisDevice() {
    return std::make_unique<DesktopReachability>();
}

}  // namespace ab
