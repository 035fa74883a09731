/*
 * Converts between a Frame's red-first bytes and the blue-first pixels of a TGA file behind an
 * 18-byte header. Writing keeps the frame's row order and marks it as top first in the descriptor
 * byte; reading takes either row order and turns it into top first. Both directions swap red and
 * blue, so a frame that is written and read again comes back byte for byte.
 */
#include "tools/d3d8-selftest/Tga.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace tarvos::selftest {

namespace {

constexpr std::size_t kHeader = 18;
constexpr std::uint8_t kTrueColour = 2;
// 8 alpha bits, top row first.
constexpr std::uint8_t kDescriptor = 0x28;

// Low byte first, and only 16 bits are kept: 640 is 0x0280 and becomes 0x80, 0x02.
void put16(std::uint8_t* at, int value) {
    at[0] = static_cast<std::uint8_t>(value & 0xFF);
    at[1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

int get16(const std::uint8_t* at) { return at[0] | at[1] << 8; }

}  // namespace

// The header takes its size from width and height, the pixels come from rgba, so the two must
// agree: four bytes for each pixel.
bool writeTga(const std::string& path, const Frame& frame) {
    std::uint8_t header[kHeader] = {};
    header[2] = kTrueColour;
    put16(header + 12, frame.width);
    put16(header + 14, frame.height);
    header[16] = 32;
    header[17] = kDescriptor;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(header), kHeader);
    // Blue, green, red, alpha.
    for (std::size_t i = 0; i + 3 < frame.rgba.size(); i += 4) {
        const char pixel[4] = {static_cast<char>(frame.rgba[i + 2]), static_cast<char>(frame.rgba[i + 1]),
            static_cast<char>(frame.rgba[i]), static_cast<char>(frame.rgba[i + 3])};
        out.write(pixel, 4);
    }
    // Flushing first brings out an error that still sits in the buffer; a failed open or an
    // earlier failed write also gives false here.
    return static_cast<bool>(out.flush());
}

std::optional<Frame> readTga(const std::string& path, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = path + ": cannot be opened";
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The length is tested first, so the header bytes below can be indexed.
    if (bytes.size() < kHeader || bytes[1] != 0 || bytes[2] != kTrueColour || bytes[16] != 32) {
        why = path + ": not an uncompressed 32-bit TGA file";
        return std::nullopt;
    }
    Frame frame;
    frame.width = get16(&bytes[12]);
    frame.height = get16(&bytes[14]);
    // Byte 0 is the length of an optional field between the header and the pixels.
    const std::size_t start = kHeader + bytes[0];
    const std::size_t size = static_cast<std::size_t>(frame.width) * frame.height * 4;
    // Testing start first keeps the unsigned subtraction from wrapping round.
    if (bytes.size() < start || bytes.size() - start < size) {
        why = path + ": cut short";
        return std::nullopt;
    }
    const bool topFirst = (bytes[17] & 0x20) != 0;
    frame.rgba.resize(size);
    const std::size_t row = static_cast<std::size_t>(frame.width) * 4;
    for (int y = 0; y < frame.height; ++y) {
        // In a bottom-up file of 64 rows, frame row 0 comes from file row 63.
        const std::uint8_t* from = &bytes[start + static_cast<std::size_t>(topFirst ? y : frame.height - 1 - y) * row];
        std::uint8_t* to = &frame.rgba[static_cast<std::size_t>(y) * row];
        for (std::size_t x = 0; x < row; x += 4) {
            to[x] = from[x + 2];
            to[x + 1] = from[x + 1];
            to[x + 2] = from[x];
            to[x + 3] = from[x + 3];
        }
    }
    return frame;
}

}  // namespace tarvos::selftest
