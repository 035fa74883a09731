#pragma once
// Texture files as bytes, for fixtures and demo content: DDS (header and the texel bytes as given) and TGA
// (header, optional image id and palette, then the texel bytes as given, in file order and byte order).
#include <cstdint>
#include <string>

namespace quor::tal2::content {

struct DdsImage {
    std::uint32_t width = 0, height = 0, depth = 0, mipmaps = 1;
    std::string fourCC;  // "DXT1" to "DXT5", or empty for texels of bits each
    std::uint32_t bits = 0, greenMask = 0;
    bool volume = false;
    std::string texels;  // every level, level 0 first, in the file's byte order
};

struct TgaImage {
    std::uint8_t imageType = 2, depth = 24, descriptor = 0;
    std::uint16_t width = 0, height = 0;
    std::string id;       // image identification
    // A colour-mapped image's map: entries firstEntry on, of entrySize bits each (blue, green, red and alpha,
    // or 5 bits each in a 16-bit word).
    std::uint16_t firstEntry = 0, mapLength = 256;
    std::uint8_t entrySize = 24;
    std::string palette;  // mapLength entries
    std::string texels;   // rows in file order (bit 5 of the descriptor), or run-length packets
};

struct BmpImage {
    std::uint32_t width = 0, height = 0;
    std::uint16_t bits = 24;
    std::uint32_t compression = 0;
    std::string rows;  // bottom row first, blue, green, red, each row filled to whole 4-byte words
    // The information header's size as written, with the bytes after its first 40 (the rest of a longer
    // header, colour masks, a gap) before the rows.
    std::uint32_t infoSize = 40;
    std::string gap;
    bool topFirst = false;  // rows top row first, the height written negative
};

std::string writeDds(const DdsImage& image);
std::string writeBmp(const BmpImage& image);
// A cube map naming its six faces in face order.
std::string writeRcm(const std::string (&faces)[6]);
std::string writeTga(const TgaImage& image);

}  // namespace quor::tal2::content
