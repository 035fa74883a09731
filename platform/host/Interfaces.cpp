/*
 * Turns the getifaddrs list into plain records, or lets an installed source fill the vector
 * instead. The vector is emptied first either way, so earlier results do not mix in.
 */
#include "platform/host/Interfaces.h"

#include <cstring>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace tarvos::host {

namespace {

InterfaceSource gInterfaceSource = nullptr;

bool copyAddress(const sockaddr* from, std::array<std::uint8_t, 16>& to) {
    // A null pointer means the entry has no such address; the target keeps its zeros.
    if (!from)
        return false;
    // Exactly one sockaddr is copied, so a longer address such as an IPv6 one is cut to its first
    // 16 bytes.
    static_assert(sizeof(sockaddr) == 16);
    std::memcpy(to.data(), from, to.size());
    return true;
}

bool systemInterfaces(std::vector<InterfaceAddress>& out) {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        InterfaceAddress record;
        // An entry may carry no address, so the pointer is tested before the family is read.
        record.ipv4 = entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET;
        const unsigned flags = entry->ifa_flags;
        record.up = (flags & IFF_UP) != 0;
        record.broadcast = (flags & IFF_BROADCAST) != 0;
        record.loopback = (flags & IFF_LOOPBACK) != 0;
        record.pointToPoint = (flags & IFF_POINTOPOINT) != 0;
        record.multicast = (flags & IFF_MULTICAST) != 0;
        record.hasAddress = copyAddress(entry->ifa_addr, record.address);
        // Linux keeps the broadcast and the destination address in one field.
        record.hasPeer = copyAddress(entry->ifa_ifu.ifu_broadaddr, record.peer);
        record.hasNetmask = copyAddress(entry->ifa_netmask, record.netmask);
        out.push_back(record);
    }
    // The records hold their own copies by now, so the system's list can go.
    freeifaddrs(list);
    return true;
}

}  // namespace

bool interfaceAddresses(std::vector<InterfaceAddress>& out) {
    out.clear();
    return gInterfaceSource ? gInterfaceSource(out) : systemInterfaces(out);
}

void installInterfaceSource(InterfaceSource source) { gInterfaceSource = source; }

}  // namespace tarvos::host
