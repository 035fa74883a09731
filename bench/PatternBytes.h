#pragma once
// Bytes that differ from texel to texel and block to block, the same in every run.
#include <cstddef>
#include <cstdint>
#include <vector>

inline std::vector<unsigned char> patternBytes(std::size_t bytes) {
    std::vector<unsigned char> data(bytes);
    std::uint32_t state = 12345;
    for (unsigned char& byte : data) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<unsigned char>(state >> 16);
    }
    return data;
}
