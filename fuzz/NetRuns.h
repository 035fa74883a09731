#pragma once
// How the network fuzz targets read their input: one datagram with its type forced into its header, or a
// run of datagrams, each a sender byte, a length byte and that many bytes.
#include "io/net/TransportDatagram.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarvos::fuzz {

// The bytes with the type written into their header, when they are long enough to have one.
inline std::vector<std::uint8_t> withType(const std::uint8_t* data, std::size_t size, unsigned int type) {
    std::vector<std::uint8_t> datagram(data, data + size);
    if (datagram.size() >= quor::tal2::io::kHeaderSize)
        datagram[2] = static_cast<std::uint8_t>((datagram[2] & 0x0F) | type << 4);
    return datagram;
}

// Calls each(sender byte, bytes, length) for every entry of the run; a last entry cut short keeps what is there.
template <class Each>
void forEachRunEntry(const std::uint8_t* data, std::size_t size, Each&& each) {
    for (std::size_t at = 0; at + 1 < size;) {
        const std::size_t length = std::min<std::size_t>(data[at + 1], size - at - 2);
        each(data[at], data + at + 2, length);
        at += 2 + length;
    }
}

}  // namespace tarvos::fuzz
