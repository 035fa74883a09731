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

// DXT1 widens its end points by repeating their top bits; a three-colour block's fourth entry is transparent black.
Palette dxt1Palette(unsigned int c0, unsigned int c1) {
    const auto widen = [](unsigned int w) {
        const unsigned int r = w >> 11, g = (w >> 5) & 0x3F, b = w & 0x1F;
        return Argb{255, r << 3 | r >> 2, g << 2 | g >> 4, b << 3 | b >> 2};
    };
    Palette p{{widen(c0), widen(c1), {}, {}}};
    const Argb& a = p.entry[0];
    const Argb& b = p.entry[1];
    // Both forms are computed and one chosen without a branch: block orders are as good as random.
    const unsigned int four = c0 > c1 ? ~0u : 0u;
    const auto pick = [four](unsigned int ifFour, unsigned int otherwise) {
        return (ifFour & four) | (otherwise & ~four);
    };
    p.entry[2] = {255, pick((2 * a.r + b.r + 1) / 3, (a.r + b.r) / 2), pick((2 * a.g + b.g + 1) / 3, (a.g + b.g) / 2),
        pick((2 * a.b + b.b + 1) / 3, (a.b + b.b) / 2)};
    // Three colours: the fourth is transparent black, as Direct3D decodes it.
    p.entry[3] = {255 & four, (a.r + 2 * b.r + 1) / 3 & four, (a.g + 2 * b.g + 1) / 3 & four,
        (a.b + 2 * b.b + 1) / 3 & four};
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

// A palette entry in the destination's layout: RGB 565 words, else ARGB words (RGB 888 takes their low bytes).
template <TextureFormat To>
std::uint32_t packEntry(const Argb& c) {
    if constexpr (To == TF_RGB_565)
        return pack565(c);
    else
        return packArgb8888(c);
}

template <TextureFormat To>
void writeTexel(unsigned char* at, std::uint32_t word) {
    if constexpr (To == TF_RGB_888) {
        at[0] = static_cast<unsigned char>(word >> 16);
        at[1] = static_cast<unsigned char>(word >> 8);
        at[2] = static_cast<unsigned char>(word);
    } else if constexpr (To == TF_RGB_565) {
        store16(at, static_cast<std::uint16_t>(word));
    } else {
        store32(at, word);
    }
}

template <TextureFormat To>
constexpr unsigned int kTexelBytes = To == TF_RGB_888   ? 3
                                     : To == TF_RGB_565 ? 2
                                                        : 4;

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

// Each block's four colours are packed once; a block with alpha puts each texel's alpha in its top byte.
template <int BlockBytes, Palette (*MakePalette)(unsigned int, unsigned int),
    void (*Alpha)(const unsigned char*, AlphaBlock&), TextureFormat To>
void decodeBlocks(const unsigned char* source, unsigned char* destination, int destinationPitch, TextureFormat,
    int width, int height) {
    for (int j = 0; j < height / 4; ++j) {
        for (int i = 0; i < width / 4; ++i, source += BlockBytes) {
            AlphaBlock alpha;
            if constexpr (Alpha != nullptr)
                Alpha(source, alpha);
            const unsigned char* colour = source + BlockBytes - 8;
            const Palette palette = MakePalette(le16(colour), le16(colour + 2));
            const std::uint32_t packed[4] = {packEntry<To>(palette.entry[0]), packEntry<To>(palette.entry[1]),
                packEntry<To>(palette.entry[2]), packEntry<To>(palette.entry[3])};
            std::uint32_t indexes = le32(colour + 4);
            for (int y = 0; y < 4; ++y) {
                unsigned char* texel =
                    destination + std::ptrdiff_t(4 * j + y) * destinationPitch + std::size_t(4 * i) * kTexelBytes<To>;
                for (int x = 0; x < 4; ++x, indexes >>= 2, texel += kTexelBytes<To>) {
                    std::uint32_t word = packed[indexes & 3];
                    if constexpr (Alpha != nullptr)
                        word = (word & 0x00FFFFFFu) | alpha[4 * y + x] << 24;
                    writeTexel<To>(texel, word);
                }
            }
        }
    }
}

const BlockPair kBlockPairs[] = {
    {TF_S3TC1, TF_RGB_888, decodeBlocks<8, dxt1Palette, nullptr, TF_RGB_888>},
    {TF_S3TC1, TF_ARGB_8888, decodeBlocks<8, dxt1Palette, nullptr, TF_ARGB_8888>},
    {TF_S3TC1, TF_RGB_565, decodeBlocks<8, dxt1Palette, nullptr, TF_RGB_565>},
    {TF_S3TC3, TF_ARGB_8888, decodeBlocks<16, dxt3Palette, dxt3Alpha, TF_ARGB_8888>},
    {TF_S3TC5, TF_ARGB_8888, decodeBlocks<16, dxt3Palette, dxt5Alpha, TF_ARGB_8888>},
};

}  // namespace

const BlockPair* findBlockDecoder(TextureFormat from, TextureFormat to) { return findPair(kBlockPairs, from, to); }

}  // namespace quor::tal2::rend
