// The converter: single texels of each layout, the pair table (RGB 555 to RGB 565 among the pairs, ARGB to
// XRGB not), DXT1, DXT3 and DXT5 blocks built by hand, DXT1's pitch rule and the one-piece copy.
#include "core/SmartPtr.h"
#include "rend/texture/TextureConverter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tarvos::test {
namespace {

using namespace quor::tal2::rend;

class TextureConverterTest : public ::testing::Test {
protected:
    // Converts width x height texels between tightly packed rows.
    bool convert(TextureFormat from, int sourcePitch, const void* source, TextureFormat to, int destinationPitch,
        void* destination, int width = 1, int height = 1) {
        // Fields not set here keep their defaults, so the one-piece copy remains allowed; the test
        // that forbids it fills in its own description.
        TextureConversionInfo info;
        info.width = width;
        info.height = height;
        info.sourceFormat = from;
        info.sourcePitch = sourcePitch;
        info.sourceBits = source;
        info.destinationFormat = to;
        info.destinationPitch = destinationPitch;
        info.destinationBits = destination;
        return mConverter->convert(info);
    }
    // For one texel the pitch is just the texel's size. The helper returns a value, so it can only
    // note a failed conversion and go on, in which case the word is still 0.
    std::uint16_t toWord16(TextureFormat from, int sourceBytes, const void* source, TextureFormat to) {
        std::uint16_t word = 0;
        EXPECT_TRUE(convert(from, sourceBytes, source, to, 2, &word));
        return word;
    }
    std::uint32_t toArgb(TextureFormat from, int sourceBytes, const void* source) {
        std::uint32_t word = 0;
        EXPECT_TRUE(convert(from, sourceBytes, source, TF_ARGB_8888, 4, &word));
        return word;
    }

    quor::tal2::SmartPtr<TextureConverter> mConverter{new TextureConverter()};
};

TEST_F(TextureConverterTest, SingleTexelsTakeTheirPlacesInEachLayout) {
    const unsigned char rgb[] = {255, 128, 1};
    // Low bits are cut off: 255 >> 3 = 31 in the top five bits is 0xF800, 128 >> 2 = 32 in green
    // adds 0x0400, and blue 1 >> 3 vanishes.
    EXPECT_EQ(toWord16(TF_RGB_888, 3, rgb, TF_RGB_565), 0xFC00);
    // With five bits green is 128 >> 3 = 16, so 0x7C00 + 0x0200 and a top bit of 0.
    EXPECT_EQ(toWord16(TF_RGB_888, 3, rgb, TF_RGB_555), 0x7E00);
    EXPECT_EQ(toArgb(TF_RGB_888, 3, rgb), 0xFFFF8001u);

    const std::uint32_t argb = 0xFFFF00FFu;  // alpha 255, red 255, green 0, blue 255
    // Alpha keeps only its highest bit here, 0x8000, followed by red 31 at 0x7C00 and blue 31 at
    // 0x001F.
    EXPECT_EQ(toWord16(TF_ARGB_8888, 4, &argb, TF_ARGB_1555), 0xFC1F);
    EXPECT_EQ(toWord16(TF_ARGB_8888, 4, &argb, TF_ARGB_4444), 0xFF0F);
    unsigned char back[3] = {};
    // Four different bytes, so a wrong order can't pass. The top byte is dropped and red comes
    // first.
    const std::uint32_t distinct = 0x11223344u;
    ASSERT_TRUE(convert(TF_XRGB_8888, 4, &distinct, TF_RGB_888, 3, back));
    EXPECT_EQ(std::vector<unsigned char>(back, back + 3), (std::vector<unsigned char>{0x22, 0x33, 0x44}));

    const unsigned char lum = 200;
    // Luminance goes into alpha as well as the colours, so 200 appears four times as 0xC8. An
    // alpha-only texel, below, becomes white with that alpha instead.
    EXPECT_EQ(toArgb(TF_L_8, 1, &lum), 0xC8C8C8C8u);
    EXPECT_EQ(toWord16(TF_L_8, 1, &lum, TF_RGB_565), (25 << 11) | (50 << 5) | 25);
    const unsigned char alpha = 0x9A;
    EXPECT_EQ(toArgb(TF_A_8, 1, &alpha), 0x9AFFFFFFu);
    EXPECT_EQ(toWord16(TF_A_8, 1, &alpha, TF_ARGB_4444), 0x9FFF);

    const std::uint16_t white565 = 0xFFFF;
    ASSERT_TRUE(convert(TF_RGB_565, 2, &white565, TF_RGB_888, 3, back));
    // The five- and six-bit values are only shifted up, 31 << 3 = 248 and 63 << 2 = 252, so white
    // doesn't come back as 255. The DXT1 test expects the other way, with the high bits repeated.
    EXPECT_EQ(std::vector<unsigned char>(back, back + 3), (std::vector<unsigned char>{248, 252, 248}));
    EXPECT_EQ(toArgb(TF_RGB_565, 2, &white565), 0xFFF8FCF8u);
}

TEST_F(TextureConverterTest, LongRgbRowsConvertEveryTexelUpToTheRowsEnd) {
    // Two rows of 13 texels (red i, green 100 + i, blue 200 - i), rows 40 bytes apart; the destination's padding
    // stays as it was.
    constexpr int kWidth = 13;
    // 13 texels take 39 of the 40 bytes, so a reader that ignores the pitch would be one byte off
    // in the second row. An odd width also leaves texels over for code that works on several at
    // once.
    std::vector<unsigned char> source(2 * 40);
    for (int y = 0; y < 2; ++y)
        for (int i = 0; i < kWidth; ++i) {
            unsigned char* texel = source.data() + 40 * y + 3 * i;
            texel[0] = static_cast<unsigned char>(i + 10 * y);
            texel[1] = static_cast<unsigned char>(100 + i);
            texel[2] = static_cast<unsigned char>(200 - i);
        }
    // A destination row has 16 words for 13 texels; the word after the last one is checked for the
    // filler, which catches a write that runs over the end.
    std::vector<std::uint32_t> destination(2 * 16, 0x5A5A5A5Au);
    ASSERT_TRUE(convert(TF_RGB_888, 40, source.data(), TF_ARGB_8888, 64, destination.data(), kWidth, 2));
    for (int y = 0; y < 2; ++y) {
        for (int i = 0; i < kWidth; ++i)
            EXPECT_EQ(destination[16 * y + i],
                0xFF000000u | unsigned(i + 10 * y) << 16 | unsigned(100 + i) << 8 | unsigned(200 - i))
                << "row " << y << " texel " << i;
        EXPECT_EQ(destination[16 * y + kWidth], 0x5A5A5A5Au);
    }
}

TEST_F(TextureConverterTest, LongArgbRowsReadBackAsRgbWithoutWritingPastTheRow) {
    // Rows of each width, 64 words apart; the bytes after each row's texels stay as they were.
    for (int width : {1, 5, 6, 13, 16, 21}) {
        SCOPED_TRACE(width);
        std::vector<std::uint32_t> source(2 * 64);
        for (int y = 0; y < 2; ++y)
            for (int i = 0; i < width; ++i)
                source[64 * y + i] =
                    0x80000000u | unsigned(i + 10 * y) << 16 | unsigned(100 + i) << 8 | unsigned(200 - i);
        std::vector<unsigned char> destination(2 * 80, 0x5A);
        ASSERT_TRUE(convert(TF_ARGB_8888, 256, source.data(), TF_RGB_888, 80, destination.data(), width, 2));
        for (int y = 0; y < 2; ++y) {
            for (int i = 0; i < width; ++i) {
                const unsigned char* texel = destination.data() + 80 * y + 3 * i;
                EXPECT_EQ(texel[0], i + 10 * y) << "row " << y << " texel " << i;
                EXPECT_EQ(texel[1], 100 + i);
                EXPECT_EQ(texel[2], 200 - i);
            }
            // The whole rest of the row is checked, from byte 3 x width up to 80, so a wide write
            // is caught wherever it ends.
            for (int b = 3 * width; b < 80; ++b)
                ASSERT_EQ(destination[80 * y + b], 0x5A) << "row " << y << " byte " << b;
        }
    }
}

TEST_F(TextureConverterTest, Rgb555BecomesRgb565WithGreenWidened) {
    const struct {
        std::uint16_t from, to;
    } cases[] = {{0x7FFF, 0xFFFF}, {0x03E0, 0x07E0}, {0x7C00, 0xF800}, {0x001F, 0x001F}, {0x8000, 0x0000},
        {0x0200, 0x0420}};  // green 16 widens to 33
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(toWord16(TF_RGB_555, 2, &c.from, TF_RGB_565), c.to);
    }
}

TEST_F(TextureConverterTest, ExactlyTheListedPairsAreSupported) {
    const std::vector<std::pair<TextureFormat, std::vector<TextureFormat>>> listed = {
        {TF_RGB_888, {TF_RGB_888, TF_ARGB_8888, TF_XRGB_8888, TF_RGB_565, TF_RGB_555}},
        {TF_ARGB_8888, {TF_RGB_888, TF_ARGB_8888, TF_ARGB_4444, TF_ARGB_1555}},
        {TF_XRGB_8888, {TF_RGB_888, TF_ARGB_8888, TF_ARGB_4444, TF_ARGB_1555}},
        {TF_RGB_565, {TF_RGB_888, TF_ARGB_8888, TF_XRGB_8888, TF_RGB_565}},
        {TF_RGB_555, {TF_RGB_565}},
        {TF_A_8, {TF_ARGB_8888, TF_ARGB_4444, TF_L_8, TF_P_8}},
        {TF_L_8, {TF_ARGB_8888, TF_RGB_565, TF_A_8, TF_P_8}},
        {TF_S3TC1, {TF_RGB_888, TF_ARGB_8888, TF_RGB_565}},
        {TF_S3TC3, {TF_ARGB_8888}},
        {TF_S3TC5, {TF_ARGB_8888}},
    };
    // 64 bytes hold 4 x 4 texels at 32 bits, enough for any pair tried here; the contents don't
    // matter, only whether the conversion is accepted.
    std::array<unsigned char, 64> source{}, destination{};
    // Goes through the format numbers one by one, so a format missing from the list must be
    // refused both as a source and as a destination.
    for (unsigned int from = 0; from <= 20; ++from) {
        for (unsigned int to = 0; to <= 20; ++to) {
            bool supported = false;
            for (const auto& [f, tos] : listed)
                if (f == from)
                    supported = std::find(tos.begin(), tos.end(), TextureFormat(to)) != tos.end();
            SCOPED_TRACE(testing::Message() << from << " -> " << to);
            // The question and the conversion are checked against the same list, so the two can't
            // drift apart.
            EXPECT_EQ(mConverter->isConversionSupported(TextureFormat(from), TextureFormat(to)), supported);
            // Converting XRGB to itself, for example, works as a plain copy although the list says
            // it isn't a supported pair, so the two answers may differ here.
            if (from == to)
                continue;  // equal formats and pitches copy whatever they are
            // 4 x 4 texels of a DXT1 source take 8 bytes a row of blocks (pitch 2).
            const int pitch = from == TF_S3TC1 ? 2 : 16;
            EXPECT_EQ(convert(TextureFormat(from), pitch, source.data(), TextureFormat(to), 16, destination.data(), 4,
                          4),
                supported);
        }
    }
    EXPECT_FALSE(mConverter->isConversionSupported(TF_ARGB_8888, TF_XRGB_8888));
}

// A DXT colour half: end points c0 and c1 and 16 two-bit indexes, little-endian.
std::array<unsigned char, 8> colourHalf(std::uint16_t c0, std::uint16_t c1, std::uint32_t indexes) {
    // Bytes are laid out low first: c0, then c1, then the indexes, with texel 0 in the lowest two
    // bits of the first index byte.
    return {static_cast<unsigned char>(c0), static_cast<unsigned char>(c0 >> 8), static_cast<unsigned char>(c1),
        static_cast<unsigned char>(c1 >> 8), static_cast<unsigned char>(indexes),
        static_cast<unsigned char>(indexes >> 8), static_cast<unsigned char>(indexes >> 16),
        static_cast<unsigned char>(indexes >> 24)};
}

// Texels 0 to 3 take entries 0 to 3; the others entry 0.
constexpr std::uint32_t kEntries0To3 = 0b11100100;

TEST_F(TextureConverterTest, Dxt1BlocksDecodeBothEndPointOrders) {
    // c0 red 31 green 0 blue 10 (widened 255, 0, 82), c1 red 0 green 63 blue 20 (0, 255, 165).
    const std::uint16_t red = (31 << 11) | 10, green = (63 << 5) | 20;
    struct Case {
        const char* what;
        std::uint16_t c0, c1;
        std::uint32_t entry2, entry3;
    };
    // With four colours, entry 2 is two parts c0 and one part c1, to the nearest: blue (2 x 82 +
    // 165) / 3 = 109.67 gives 110, or 0x6E. With three colours it is the half-way point, rounded
    // down: (165 + 82) / 2 = 123.5 gives 123, or 0x7B. Equal end points count as three colours, so
    // entry 3 is transparent there too.
    const Case cases[] = {
        {"four colours", red, green, 0xFFAA556Eu, 0xFF55AA89u},
        // The fourth entry of three colours is transparent black, as the device decodes it.
        {"three colours and transparent black", green, red, 0xFF7F7F7Bu, 0x00000000u},
        {"equal end points: the colour and transparent black", red, red, 0xFFFF0052u, 0x00000000u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto half = colourHalf(c.c0, c.c1, kEntries0To3);
        std::array<std::uint32_t, 16> texels{};
        // A block row covers four texel rows in 8 bytes, so the source pitch per texel row is 2.
        ASSERT_TRUE(convert(TF_S3TC1, 2, half.data(), TF_ARGB_8888, 16, texels.data(), 4, 4));
        const std::uint32_t e0 = c.c0 == red ? 0xFFFF0052u : 0xFF00FFA5u;
        const std::uint32_t e1 = c.c1 == red ? 0xFFFF0052u : 0xFF00FFA5u;
        EXPECT_EQ(texels[0], e0);
        EXPECT_EQ(texels[1], e1);
        EXPECT_EQ(texels[2], c.entry2);
        EXPECT_EQ(texels[3], c.entry3);
        // Texel 15 has index 0, which shows that the last index bits are read and that the decode
        // reaches the end of the block.
        EXPECT_EQ(texels[15], e0);
    }
    // The same block as RGB 888 bytes and as RGB 565 words.
    const auto half = colourHalf(red, green, kEntries0To3);
    std::array<unsigned char, 48> rgb{};
    ASSERT_TRUE(convert(TF_S3TC1, 2, half.data(), TF_RGB_888, 12, rgb.data(), 4, 4));
    // Bytes 6 to 8 are texel 2, with the same 170, 85 and 110 as in the first case above.
    EXPECT_EQ(std::vector<unsigned char>(rgb.begin() + 6, rgb.begin() + 9), (std::vector<unsigned char>{170, 85, 110}));
    std::array<std::uint16_t, 16> words{};
    ASSERT_TRUE(convert(TF_S3TC1, 2, half.data(), TF_RGB_565, 8, words.data(), 4, 4));
    // Widening and cutting back cancel out: 10 becomes 82, and 82 >> 3 is 10 again, so the end
    // points return unchanged.
    EXPECT_EQ(words[0], red);
    EXPECT_EQ(words[1], green);
}

TEST_F(TextureConverterTest, Dxt3TakesAlphaTimesSixteenAndInterpolatesRoundingDown) {
    // Two texels share a byte, the earlier in the low half: 0x10 holds alpha 0 and 1. Decoding
    // shifts the value up by four, so 15 becomes 0xF0 and not 255.
    std::vector<unsigned char> block = {0x10, 0x32, 0, 0, 0, 0, 0, 0xF0};  // texel i alpha i for 0..3, texel 15: 15
    // c0 red 31 (248 unrepeated), c1 red 1 (8); the smaller first still interpolates.
    const auto half = colourHalf(1 << 11, 31 << 11, kEntries0To3);
    block.insert(block.end(), half.begin(), half.end());
    std::array<std::uint32_t, 16> texels{};
    ASSERT_TRUE(convert(TF_S3TC3, 16, block.data(), TF_ARGB_8888, 16, texels.data(), 4, 4));
    EXPECT_EQ(texels[0], 0x00080000u);
    EXPECT_EQ(texels[1], 0x10F80000u);
    EXPECT_EQ(texels[2], 0x20580000u) << "(2 x 8 + 248) / 3 = 88";
    EXPECT_EQ(texels[3], 0x30A80000u) << "(8 + 2 x 248) / 3 = 168";
    EXPECT_EQ(texels[15], 0xF0080000u);
}

TEST_F(TextureConverterTest, Dxt5AlphaFollowsBothRamps) {
    struct Case {
        const char* what;
        unsigned char a0, a1;
        unsigned int entries[8];
    };
    // The larger alpha first gives six steps between the two: (6 x 200 + 60) / 7 = 180, then down
    // by 20. The smaller first gives four: (4 x 60 + 200) / 5 = 88, then up by 28, and the last
    // two entries are fixed at 0 and 255. Both pairs are chosen so that the steps divide evenly
    // and rounding plays no part.
    const Case cases[] = {
        {"eight alphas", 200, 60, {200, 60, 180, 160, 140, 120, 100, 80}},
        {"six alphas with 0 and 255", 60, 200, {60, 200, 88, 116, 144, 172, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Texel i takes index i for the first eight texels, first texel in the lowest bits.
        std::uint64_t indexes = 0;
        for (int i = 0; i < 8; ++i)
            indexes |= std::uint64_t(i) << (3 * i);
        std::vector<unsigned char> block = {c.a0, c.a1};
        for (int i = 0; i < 6; ++i)
            block.push_back(static_cast<unsigned char>(indexes >> (8 * i)));
        // Both end points are full blue with index 0, so the colour is 0xF8 throughout and only
        // the alpha varies.
        const auto half = colourHalf(0x001F, 0x001F, 0);
        block.insert(block.end(), half.begin(), half.end());
        std::array<std::uint32_t, 16> texels{};
        ASSERT_TRUE(convert(TF_S3TC5, 16, block.data(), TF_ARGB_8888, 16, texels.data(), 4, 4));
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(texels[i], c.entries[i] << 24 | 0xF8u) << "texel " << i;
    }
}

TEST_F(TextureConverterTest, Dxt1WithAnotherPitchLeavesTheDestinationAlone) {
    const auto half = colourHalf(0xFFFF, 0, 0);
    // The block would decode to white, so any texel written before the refusal would differ from
    // the filler.
    std::array<std::uint32_t, 16> texels;
    texels.fill(0x12345678u);
    // The pitch for four texels would be 2; 4 is turned down before anything is written.
    EXPECT_FALSE(convert(TF_S3TC1, 4, half.data(), TF_ARGB_8888, 16, texels.data(), 4, 4));
    for (std::uint32_t texel : texels)
        EXPECT_EQ(texel, 0x12345678u);
}

TEST_F(TextureConverterTest, EqualFormatsAndPitchesCopyInOnePiece) {
    // Two rows of 3 texels, pitch 16: the padding bytes come along, whatever the format.
    std::array<unsigned char, 32> source, destination{};
    for (std::size_t i = 0; i < source.size(); ++i)
        source[i] = static_cast<unsigned char>(i + 1);
    // Three texels are 12 bytes of a 16-byte row. All 32 bytes are compared, padding included, and
    // the pair isn't in the converter's list, so only the copy can have done this.
    ASSERT_TRUE(convert(TF_XRGB_8888, 16, source.data(), TF_XRGB_8888, 16, destination.data(), 3, 2));
    EXPECT_EQ(destination, source);

    // Asked not to, rows convert one by one: the padding stays.
    destination.fill(0);
    TextureConversionInfo info;
    info.width = 3;
    info.height = 2;
    // ARGB is used this time because it is listed as convertible to itself; with the copy ruled
    // out, the row conversion needs a listed pair.
    info.sourceFormat = info.destinationFormat = TF_ARGB_8888;
    info.sourcePitch = info.destinationPitch = 16;
    info.sourceBits = source.data();
    info.destinationBits = destination.data();
    info.noBlockCopy = 1;
    ASSERT_TRUE(mConverter->convert(info));
    // Byte 12 is the first byte of padding and stays 0, while byte 16 starts the second row and
    // holds the source's 17, so the pitch was followed.
    EXPECT_EQ(destination[12], 0);
    EXPECT_EQ(destination[16], 17);
}

}  // namespace
}  // namespace tarvos::test
