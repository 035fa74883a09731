/*
 * Splits a 32-bit value into four bytes, lowest first, and joins them again by shifts, so the
 * host's byte order makes no difference.
 */
#pragma once
// The 32-bit little-endian words of the path-map files.
#include <cstdint>
#include <string>

namespace quor::gw::ai {

inline void putWord(std::string& bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

inline std::uint32_t wordAt(const unsigned char* bytes) {
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
           std::uint32_t(bytes[3]) << 24;
}

// at + 4 must not exceed bytes.size().
inline std::uint32_t wordAt(const std::string& bytes, std::size_t at) {
    return wordAt(reinterpret_cast<const unsigned char*>(bytes.data()) + at);
}

}  // namespace quor::gw::ai
