#pragma once
// WSAIoctl's interface-list request, which only the setup tool makes: one 76-byte Winsock interface record per
// IPv4 address of the machine (a flag word, then the address, the broadcast or destination address and the net
// mask, each in a 24-byte slot whose first 16 bytes are the system's socket address).
#include "platform/mac/Win32Types.h"

#include <cstdint>

inline constexpr DWORD SIO_GET_INTERFACE_LIST = 0x4004747F;
inline constexpr std::size_t kInterfaceInfoSize = 76;
inline constexpr std::size_t kInterfaceSlotSize = 24;
// The flag word's bits.
inline constexpr std::uint32_t IFF_UP_WS = 1;
inline constexpr std::uint32_t IFF_BROADCAST_WS = 2;
inline constexpr std::uint32_t IFF_LOOPBACK_WS = 4;
inline constexpr std::uint32_t IFF_POINTTOPOINT_WS = 8;
inline constexpr std::uint32_t IFF_MULTICAST_WS = 16;

// Only SIO_GET_INTERFACE_LIST: the records that fit into out, their byte count in returned, 0. Any other
// request -1. A machine whose list cannot be read answers 0 with 0 bytes.
int WSAIoctl(int socket, DWORD code, void* in, DWORD inSize, void* out, DWORD outSize, DWORD* returned,
    void* overlapped, void* completion);
