#pragma once
// The machine's interface addresses as the system lists them (getifaddrs), IPv4 and others, in its order.
#include <array>
#include <cstdint>
#include <vector>

namespace tarvos::host {

struct InterfaceAddress {
    bool ipv4 = false;
    bool up = false;
    bool broadcast = false;
    bool loopback = false;
    bool pointToPoint = false;
    bool multicast = false;
    // The first 16 bytes of the system's socket addresses; absent ones stay zero.
    bool hasAddress = false;
    bool hasPeer = false;  // the broadcast address, or the destination of a point-to-point link
    bool hasNetmask = false;
    std::array<std::uint8_t, 16> address{};
    std::array<std::uint8_t, 16> peer{};
    std::array<std::uint8_t, 16> netmask{};
};

// False when the system cannot list them.
bool interfaceAddresses(std::vector<InterfaceAddress>& out);

// A test's list in place of the system's; null goes back to the system's.
using InterfaceSource = bool (*)(std::vector<InterfaceAddress>& out);
void installInterfaceSource(InterfaceSource source);

}  // namespace tarvos::host
