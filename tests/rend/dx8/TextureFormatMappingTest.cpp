// The device format chosen for each engine format: the whole table on a device of all eight probed
// formats in its three columns, fallbacks on a poorer device, and the fixed correspondence.
#include "rend/dx8/DX8TextureFormats.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace quor::tal2::rend;

// Both flags are tried in all four combinations against the same device formats, so a changed rule
// shows up in the column it affects.
TEST(TextureFormatMapping, EveryFormatOfAFullDeviceInEachColumn) {
    struct Row {
        TextureFormat format;
        D3DFORMAT wide, sixteenBit, uncompressedWide, uncompressedSixteenBit;
    };
    // TF_S3TC3 shows all the columns: DXT3 in the first two, then A8R8G8B8 and A4R4G4B4 once
    // compression is off. TF_S3TC2 and TF_S3TC4 get uncompressed formats even where compression is
    // allowed. TF_XRGB_8888 becomes A4R4G4B4 in 16 bits, not R5G6B5 as TF_RGB_888 does.
    const Row rows[] = {
        {TF_RGB_888, D3DFMT_A8R8G8B8, D3DFMT_R5G6B5, D3DFMT_A8R8G8B8, D3DFMT_R5G6B5},
        {TF_ARGB_8888, D3DFMT_A8R8G8B8, D3DFMT_A4R4G4B4, D3DFMT_A8R8G8B8, D3DFMT_A4R4G4B4},
        {TF_XRGB_8888, D3DFMT_X8R8G8B8, D3DFMT_A4R4G4B4, D3DFMT_X8R8G8B8, D3DFMT_A4R4G4B4},
        {TF_ARGB_4444, D3DFMT_A4R4G4B4, D3DFMT_A4R4G4B4, D3DFMT_A4R4G4B4, D3DFMT_A4R4G4B4},
        {TF_ARGB_1555, D3DFMT_A1R5G5B5, D3DFMT_A1R5G5B5, D3DFMT_A1R5G5B5, D3DFMT_A1R5G5B5},
        {TF_RGB_565, D3DFMT_R5G6B5, D3DFMT_R5G6B5, D3DFMT_R5G6B5, D3DFMT_R5G6B5},
        {TF_RGB_555, D3DFMT_R5G6B5, D3DFMT_R5G6B5, D3DFMT_R5G6B5, D3DFMT_R5G6B5},
        {TF_A_8, D3DFMT_A8R8G8B8, D3DFMT_A4R4G4B4, D3DFMT_A8R8G8B8, D3DFMT_A4R4G4B4},
        {TF_L_8, D3DFMT_A8R8G8B8, D3DFMT_R5G6B5, D3DFMT_A8R8G8B8, D3DFMT_R5G6B5},
        {TF_P_8, D3DFMT_A8R8G8B8, D3DFMT_R5G6B5, D3DFMT_A8R8G8B8, D3DFMT_R5G6B5},
        {TF_S3TC1, D3DFMT_DXT1, D3DFMT_DXT1, D3DFMT_A8R8G8B8, D3DFMT_R5G6B5},
        {TF_S3TC2, D3DFMT_A8R8G8B8, D3DFMT_R5G6B5, D3DFMT_A8R8G8B8, D3DFMT_R5G6B5},
        {TF_S3TC3, D3DFMT_DXT3, D3DFMT_DXT3, D3DFMT_A8R8G8B8, D3DFMT_A4R4G4B4},
        {TF_S3TC4, D3DFMT_A8R8G8B8, D3DFMT_R5G6B5, D3DFMT_A8R8G8B8, D3DFMT_R5G6B5},
        {TF_S3TC5, D3DFMT_DXT5, D3DFMT_DXT5, D3DFMT_A8R8G8B8, D3DFMT_A4R4G4B4},
    };
    // The second argument asks for 16-bit formats and the third allows compressed ones; the four
    // objects match the row's columns in order.
    const TextureFormatMapping wide(probedTextureFormats(), false, true);
    const TextureFormatMapping sixteenBit(probedTextureFormats(), true, true);
    const TextureFormatMapping uncompressedWide(probedTextureFormats(), false, false);
    const TextureFormatMapping uncompressedSixteenBit(probedTextureFormats(), true, false);
    for (const Row& row : rows) {
        EXPECT_EQ(wide.map(row.format), row.wide) << row.format;
        EXPECT_EQ(sixteenBit.map(row.format), row.sixteenBit) << row.format;
        EXPECT_EQ(uncompressedWide.map(row.format), row.uncompressedWide) << row.format;
        EXPECT_EQ(uncompressedSixteenBit.map(row.format), row.uncompressedSixteenBit) << row.format;
    }
    // Formats without a rule, and values beyond the formats, have no device format.
    for (unsigned int format : {0u, 11u, 17u, 18u, 19u, 20u, 4000u})
        EXPECT_EQ(wide.map(TextureFormat(format)), D3DFMT_UNKNOWN) << format;
}

TEST(TextureFormatMapping, APoorerDeviceFallsBackInTheRulesOrder) {
    // 16-bit only, without 4444 and without compression.
    const TextureFormatMapping poor({D3DFMT_R5G6B5, D3DFMT_A1R5G5B5}, false, true);
    // No 32-bit format is there, so even a mapping that is not limited to 16 bits ends at one.
    // Formats with alpha go to A1R5G5B5, keeping one alpha bit, while TF_RGB_888 and TF_S3TC1 go
    // to R5G6B5.
    EXPECT_EQ(poor.map(TF_ARGB_8888), D3DFMT_A1R5G5B5);
    EXPECT_EQ(poor.map(TF_RGB_888), D3DFMT_R5G6B5);
    EXPECT_EQ(poor.map(TF_S3TC1), D3DFMT_R5G6B5);
    EXPECT_EQ(poor.map(TF_S3TC5), D3DFMT_A1R5G5B5);
    EXPECT_EQ(poor.map(TF_ARGB_4444), D3DFMT_A1R5G5B5);
    // Nothing left for a rule that finds none of its formats.
    const TextureFormatMapping alphaOnly({D3DFMT_A4R4G4B4}, false, true);
    // The 565 rule does not accept 4444, so the result is unknown, whereas the rule for
    // TF_XRGB_8888 does reach it.
    EXPECT_EQ(alphaOnly.map(TF_RGB_565), D3DFMT_UNKNOWN);
    EXPECT_EQ(alphaOnly.map(TF_XRGB_8888), D3DFMT_A4R4G4B4);
}

TEST(TextureFormatMapping, FixedTableGoesBothWays) {
    // Unlike the mapping above, this table also covers 17 to 19; 11 is the only gap in the range.
    for (unsigned int value = 1; value <= 19; ++value) {
        const auto format = TextureFormat(value);
        const D3DFORMAT native = getNativeFormatFromEngineFormat(format);
        EXPECT_EQ(native == D3DFMT_UNKNOWN, value == 11) << value;
        if (native != D3DFMT_UNKNOWN) {
            // The way back must give the same format, so no two engine formats can share a device
            // format. The gap is skipped because unknown leads back to TF_NONE, not to 11.
            EXPECT_EQ(getEngineFormatFromNativeFormat(native), format) << value;
        }
    }
    EXPECT_EQ(getEngineFormatFromNativeFormat(D3DFMT_UNKNOWN), TF_NONE);
    // A device format without an engine counterpart gives TF_NONE, just as the unknown format
    // does.
    EXPECT_EQ(getEngineFormatFromNativeFormat(D3DFMT_INDEX16), TF_NONE);
    EXPECT_STREQ(getFormatDesc(TF_ARGB_8888), "TF_ARGB_8888");
    EXPECT_STREQ(getFormatDesc(TF_S3TC5), "TF_S3TC5");
    // Formats without a description get this fixed text rather than null, so the result can be
    // printed unchecked here.
    EXPECT_STREQ(getFormatDesc(TF_D16), "TF_NOT_SUPPORTED");
    EXPECT_STREQ(getFormatDesc(TextureFormat(11)), "TF_NOT_SUPPORTED");
}

}  // namespace
}  // namespace tarvos::test
