#pragma once
// Texels as channels: host-order words read and written through memcpy, the 8-bit channels packed into the
// 32-bit and 16-bit layouts, and the 16-bit layouts widened again.
#include <cstdint>
#include <cstring>

namespace quor::tal2::rend::texels {

struct Argb {
    unsigned int a, r, g, b;
};

inline std::uint32_t load32(const unsigned char* at) {
    std::uint32_t word;
    std::memcpy(&word, at, 4);
    return word;
}
inline std::uint16_t load16(const unsigned char* at) {
    std::uint16_t word;
    std::memcpy(&word, at, 2);
    return word;
}
inline void store32(unsigned char* at, std::uint32_t word) { std::memcpy(at, &word, 4); }
inline void store16(unsigned char* at, std::uint16_t word) { std::memcpy(at, &word, 2); }
// Little-endian, as the DXT blocks store their words.
inline unsigned int le16(const unsigned char* at) { return unsigned(at[0]) | unsigned(at[1]) << 8; }
inline std::uint32_t le32(const unsigned char* at) {
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 | std::uint32_t(at[3]) << 24;
}

inline std::uint32_t packArgb8888(const Argb& c) { return c.a << 24 | c.r << 16 | c.g << 8 | c.b; }
inline Argb unpackArgb8888(std::uint32_t w) { return {w >> 24, (w >> 16) & 0xFF, (w >> 8) & 0xFF, w & 0xFF}; }
inline std::uint16_t pack565(const Argb& c) { return std::uint16_t((c.r >> 3) << 11 | (c.g >> 2) << 5 | c.b >> 3); }
inline std::uint16_t pack555(const Argb& c) { return std::uint16_t((c.r >> 3) << 10 | (c.g >> 3) << 5 | c.b >> 3); }
inline std::uint16_t pack1555(const Argb& c) { return std::uint16_t((c.a >> 7) << 15 | pack555(c)); }
inline std::uint16_t pack4444(const Argb& c) {
    return std::uint16_t((c.a >> 4) << 12 | (c.r >> 4) << 8 | (c.g >> 4) << 4 | c.b >> 4);
}
// Low bits zero, alpha 255.
inline Argb unpack565(unsigned int w) { return {255, (w >> 11) << 3, ((w >> 5) & 0x3F) << 2, (w & 0x1F) << 3}; }

}  // namespace quor::tal2::rend::texels
