/*
 * Answers the one Winsock query for the interface list by writing the host's IPv4 interfaces as
 * fixed-size records into the caller's memory.
 */
#include "platform/mac/setup/InterfaceList.h"

#include "platform/host/Interfaces.h"

#include <cstring>
#include <vector>

int WSAIoctl(int, DWORD code, void*, DWORD, void* out, DWORD outSize, DWORD* returned, void*, void*) {
    // Other codes fail without touching the output or the count.
    if (code != SIO_GET_INTERFACE_LIST)
        return -1;
    std::vector<tarvos::host::InterfaceAddress> interfaces;
    std::size_t filled = 0;
    // With no output memory, or when the host gives no list, the call still succeeds and reports 0
    // bytes.
    if (out && tarvos::host::interfaceAddresses(interfaces)) {
        auto* bytes = static_cast<std::uint8_t*>(out);
        for (const tarvos::host::InterfaceAddress& entry : interfaces) {
            if (!entry.ipv4)
                continue;
            // Only whole records are written; interfaces that no longer fit are dropped without an
            // error.
            if (filled + kInterfaceInfoSize > outSize)
                break;
            std::uint8_t* record = bytes + filled;
            // Addresses the interface lacks thus read as zeros.
            std::memset(record, 0, kInterfaceInfoSize);
            const std::uint32_t flags = (entry.up ? IFF_UP_WS : 0) | (entry.broadcast ? IFF_BROADCAST_WS : 0) |
                                        (entry.loopback ? IFF_LOOPBACK_WS : 0) |
                                        (entry.pointToPoint ? IFF_POINTTOPOINT_WS : 0) |
                                        (entry.multicast ? IFF_MULTICAST_WS : 0);
            // Copied bytewise, since the caller's memory need not be aligned.
            std::memcpy(record, &flags, sizeof flags);
            const std::pair<bool, const std::array<std::uint8_t, 16>*> slots[] = {
                {entry.hasAddress, &entry.address}, {entry.hasPeer, &entry.peer}, {entry.hasNetmask, &entry.netmask}};
            // The slots follow the 4 flag bytes in fixed places, so a missing peer does not shift
            // the netmask.
            for (std::size_t slot = 0; slot < 3; ++slot)
                if (slots[slot].first)
                    std::memcpy(record + 4 + slot * kInterfaceSlotSize, slots[slot].second->data(), 16);
            filled += kInterfaceInfoSize;
        }
    }
    if (returned)
        *returned = static_cast<DWORD>(filled);
    return 0;
}
