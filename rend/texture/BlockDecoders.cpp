// The DXT decoders: blocks of 4 x 4 texels one after another, read in the little-endian order of their
// standard.
#include "rend/texture/RowConversions.h"
#include "rend/texture/Texels.h"

#include <cstdint>

namespace quor::tal2::rend {

using namespace texels;

namespace {

struct Palette {
    Argb entry[4];
};

// DXT1 widens its end points by repeating their top bits and keeps black for the three-colour blocks.
Palette dxt1Palette(unsigned int c0, unsigned int c1) {
    const auto widen = [](unsigned int w) {
        const unsigned int r = w >> 11, g = (w >> 5) & 0x3F, b = w & 0x1F;
        return Argb{255, r << 3 | r >> 2, g << 2 | g >> 4, b << 3 | b >> 2};
    };
    Palette p{{widen(c0), widen(c1), {}, {}}};
    const Argb& a = p.entry[0];
    const Argb& b = p.entry[1];
    if (c0 > c1) {
        p.entry[2] = {255, (2 * a.r + b.r + 1) / 3, (2 * a.g + b.g + 1) / 3, (2 * a.b + b.b + 1) / 3};
        p.entry[3] = {255, (a.r + 2 * b.r + 1) / 3, (a.g + 2 * b.g + 1) / 3, (a.b + 2 * b.b + 1) / 3};
    } else {
        p.entry[2] = {255, (a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2};
        p.entry[3] = {255, 0, 0, 0};
    }
    return p;
}

// DXT3 and DXT5 widen without repeating and always interpolate, rounding down.
Palette dxt3Palette(unsigned int c0, unsigned int c1) {
    Palette p{{unpack565(c0), unpack565(c1), {}, {}}};
    const Argb& a = p.entry[0];
    const Argb& b = p.entry[1];
    p.entry[2] = {255, (2 * a.r + b.r) / 3, (2 * a.g + b.g) / 3, (2 * a.b + b.b) / 3};
    p.entry[3] = {255, (a.r + 2 * b.r) / 3, (a.g + 2 * b.g) / 3, (a.b + 2 * b.b) / 3};
    return p;
}

void writeTexel(unsigned char* at, TextureFormat format, const Argb& c) {
    if (format == TF_RGB_888) {
        at[0] = static_cast<unsigned char>(c.r);
        at[1] = static_cast<unsigned char>(c.g);
        at[2] = static_cast<unsigned char>(c.b);
    } else if (format == TF_RGB_565) {
        store16(at, pack565(c));
    } else {
        store32(at, packArgb8888(c));
    }
}

unsigned int texelBytes(TextureFormat format) { return format == TF_RGB_888 ? 3 : format == TF_RGB_565 ? 2 : 4; }

std::uint64_t le64(const unsigned char* at, int bytes) {
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | at[i];
    return value;
}

// The alpha of each of a block's 16 texels.
using AlphaBlock = unsigned int[16];

void dxt3Alpha(const unsigned char* block, AlphaBlock& alpha) {
    const std::uint64_t bits = le64(block, 8);
    for (int i = 0; i < 16; ++i)
        alpha[i] = unsigned((bits >> (4 * i)) & 0xF) * 16;
}

void dxt5Alpha(const unsigned char* block, AlphaBlock& alpha) {
    const unsigned int a0 = block[0], a1 = block[1];
    unsigned int entry[8] = {a0, a1};
    if (a0 > a1) {
        for (unsigned int k = 1; k <= 6; ++k)
            entry[1 + k] = ((7 - k) * a0 + k * a1 + 3) / 7;
    } else {
        for (unsigned int k = 1; k <= 4; ++k)
            entry[1 + k] = ((5 - k) * a0 + k * a1 + 2) / 5;
        entry[6] = 0;
        entry[7] = 255;
    }
    const std::uint64_t bits = le64(block + 2, 6);
    for (int i = 0; i < 16; ++i)
        alpha[i] = entry[(bits >> (3 * i)) & 7];
}

template <int BlockBytes, Palette (*MakePalette)(unsigned int, unsigned int),
    void (*Alpha)(const unsigned char*, AlphaBlock&)>
void decodeBlocks(const unsigned char* source, unsigned char* destination, int destinationPitch,
    TextureFormat destinationFormat, int width, int height) {
    const unsigned int bytes = texelBytes(destinationFormat);
    for (int j = 0; j < height / 4; ++j) {
        for (int i = 0; i < width / 4; ++i, source += BlockBytes) {
            AlphaBlock alpha;
            for (unsigned int& a : alpha)
                a = 255;
            if constexpr (Alpha != nullptr)
                Alpha(source, alpha);
            const unsigned char* colour = source + BlockBytes - 8;
            const Palette palette = MakePalette(le16(colour), le16(colour + 2));
            const std::uint32_t indexes = std::uint32_t(le64(colour + 4, 4));
            for (int y = 0; y < 4; ++y) {
                unsigned char* row = destination + std::ptrdiff_t(4 * j + y) * destinationPitch;
                for (int x = 0; x < 4; ++x) {
                    const int texel = 4 * y + x;
                    Argb c = palette.entry[(indexes >> (2 * texel)) & 3];
                    c.a = alpha[texel];
                    writeTexel(row + std::size_t(4 * i + x) * bytes, destinationFormat, c);
                }
            }
        }
    }
}

constexpr BlockDecoder kDxt1 = decodeBlocks<8, dxt1Palette, nullptr>;

const BlockPair kBlockPairs[] = {
    {TF_S3TC1, TF_RGB_888, kDxt1},
    {TF_S3TC1, TF_ARGB_8888, kDxt1},
    {TF_S3TC1, TF_RGB_565, kDxt1},
    {TF_S3TC3, TF_ARGB_8888, decodeBlocks<16, dxt3Palette, dxt3Alpha>},
    {TF_S3TC5, TF_ARGB_8888, decodeBlocks<16, dxt3Palette, dxt5Alpha>},
};

}  // namespace

const BlockPair* findBlockDecoder(TextureFormat from, TextureFormat to) { return findPair(kBlockPairs, from, to); }

}  // namespace quor::tal2::rend
