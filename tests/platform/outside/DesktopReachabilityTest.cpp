/*
 * Tests the stages of the reachability decision one by one: parsing route tables into a set of
 * interface names, combining that set with interface states, and listing real interfaces. The
 * first two take plain data, so strings and flags stand in for routes and cables. Only the last
 * test touches the host, and it asks for no more than a loopback interface.
 */
#include <gtest/gtest.h>

#include "platform/outside/DesktopReachability.h"

namespace ab {
namespace {

using R = DesktopReachability;

const std::string kIpv4Header =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

// Destination and mask are both zero, which makes the row a default route; the flags are
// hexadecimal text.
std::string Ipv4(const std::string& iface, const char* flags) {
    return iface + "\t00000000\t010200C0\t" + flags + "\t0\t0\t0\t00000000\t0\t0\t0\n";
}

// Here the interface name is the last column, after the flags, while the IPv4 table has it first.
std::string Ipv6(const char* destination, const char* flags, const std::string& iface) {
    return std::string(destination) +
           " 40 00000000000000000000000000000000 00 00000000000000000000000000000000 "
           "00000100 00000001 00000000 " +
           flags + "     " + iface + "\n";
}

TEST(DesktopReachability, OnlyUsableRoutesCount) {
    struct Case {
        const char* what;
        std::string ipv4;
        std::string ipv6;
        std::set<std::string> routed;
    };
    // In the Linux route flags 1 means up, 2 means gateway and 200 means reject. So 0003 counts,
    // 0002 lacks the up bit, and 0201 is up but rejects. In the last case the bad lines are
    // skipped and the usb0 row after them still counts.
    const Case cases[] = {
        {"an IPv4 default route", kIpv4Header + Ipv4("eth0", "0003"), "", {"eth0"}},
        {"a route that is not up", kIpv4Header + Ipv4("eth0", "0002"), "", {}},
        {"a reject route", kIpv4Header + Ipv4("eth0", "0201"), "", {}},
        {"an IPv6 default route",
         kIpv4Header,
         Ipv6("00000000000000000000000000000000", "00000003", "wlan0"),
         {"wlan0"}},
        {"link-local, multicast and own-address IPv6 routes",
         kIpv4Header,
         Ipv6("fe800000000000000000000000000000", "00000001", "eth0") +
             Ipv6("ff000000000000000000000000000000", "00000001", "eth0") +
             Ipv6("fd000000000000000000000000000002", "80200001", "eth0"),
         {}},
        {"no tables at all", "", "", {}},
        {"a garbled line", kIpv4Header + "eth0 zz\n" + Ipv4("usb0", "0001"), "junk\n", {"usb0"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(R::RoutedInterfaces(c.ipv4, c.ipv6), c.routed) << c.what;
}

TEST(DesktopReachability, ANonLoopbackInterfaceThatIsUpWithItsLinkAndARouteIsReachable) {
    // "lo" is listed as routed on purpose: the loopback case must then fail because of its
    // loopback flag and not for want of a route.
    const std::set<std::string> routed{"eth0", "lo"};
    EXPECT_TRUE(R::Reachable({{"lo", true, true, true}, {"eth0", true, true, false}}, routed));
    EXPECT_FALSE(R::Reachable({{"lo", true, true, true}}, routed)) << "the loopback alone";
    EXPECT_FALSE(R::Reachable({{"eth0", false, false, false}}, routed)) << "down";
    EXPECT_FALSE(R::Reachable({{"eth0", true, false, false}}, routed)) << "cable out";
    EXPECT_FALSE(R::Reachable({{"wlan0", true, true, false}}, routed)) << "no route";
}

TEST(DesktopReachability, TheMachinesOwnInterfacesIncludeTheLoopback) {
    bool loopback = false;
    for (const R::Interface& i : R::ListInterfaces())
        loopback = loopback || i.loopback;
    EXPECT_TRUE(loopback);
}

}  // namespace
}  // namespace ab
