#include "rend/texture/RowConversions.h"

#include "rend/texture/Texels.h"

#include <cstring>
#include <iterator>

namespace quor::tal2::rend {

using namespace texels;

namespace {

template <int Bytes>
void copyRow(const unsigned char* source, unsigned char* destination, int width) {
    std::memcpy(destination, source, std::size_t(width) * Bytes);
}

// Source readers: one texel as channels.
Argb readRgb888(const unsigned char* at) { return {255, at[0], at[1], at[2]}; }
Argb readArgb8888(const unsigned char* at) { return unpackArgb8888(load32(at)); }
Argb read565(const unsigned char* at) { return unpack565(load16(at)); }
Argb readAlpha(const unsigned char* at) { return {at[0], 255, 255, 255}; }
Argb readLum(const unsigned char* at) { return {at[0], at[0], at[0], at[0]}; }

// Destination writers.
void writeRgb888(unsigned char* at, const Argb& c) {
    at[0] = static_cast<unsigned char>(c.r);
    at[1] = static_cast<unsigned char>(c.g);
    at[2] = static_cast<unsigned char>(c.b);
}
void writeArgb8888(unsigned char* at, const Argb& c) { store32(at, packArgb8888(c)); }
void write565(unsigned char* at, const Argb& c) { store16(at, pack565(c)); }
void write555(unsigned char* at, const Argb& c) { store16(at, pack555(c)); }
void write1555(unsigned char* at, const Argb& c) { store16(at, pack1555(c)); }
void write4444(unsigned char* at, const Argb& c) { store16(at, pack4444(c)); }
// Only alpha's top four bits; the colour bits all ones.
void writeAlpha4444(unsigned char* at, const Argb& c) { store16(at, std::uint16_t((c.a >> 4) << 12 | 0x0FFF)); }

template <int SourceBytes, Argb (*Read)(const unsigned char*), int DestinationBytes,
    void (*Write)(unsigned char*, const Argb&)>
void convertRow(const unsigned char* source, unsigned char* destination, int width) {
    for (int x = 0; x < width; ++x)
        Write(destination + x * DestinationBytes, Read(source + x * SourceBytes));
}

// Green widens to six bits by repeating its top bit; bit 15 is ignored.
void rgb555To565(const unsigned char* source, unsigned char* destination, int width) {
    for (int x = 0; x < width; ++x) {
        const unsigned int w = load16(source + 2 * x);
        const unsigned int g5 = (w >> 5) & 0x1F;
        store16(destination + 2 * x, std::uint16_t(((w >> 10) & 0x1F) << 11 | (g5 << 1 | g5 >> 4) << 5 | (w & 0x1F)));
    }
}

constexpr RowConversion kRgbToArgb = convertRow<3, readRgb888, 4, writeArgb8888>;
constexpr RowConversion kArgbToRgb = convertRow<4, readArgb8888, 3, writeRgb888>;
constexpr RowConversion kArgbTo4444 = convertRow<4, readArgb8888, 2, write4444>;
constexpr RowConversion kArgbTo1555 = convertRow<4, readArgb8888, 2, write1555>;
constexpr RowConversion k565ToArgb = convertRow<2, read565, 4, writeArgb8888>;

const ConversionPair kRowPairs[] = {
    {TF_RGB_888, TF_RGB_888, copyRow<3>},
    {TF_RGB_888, TF_ARGB_8888, kRgbToArgb},
    {TF_RGB_888, TF_XRGB_8888, kRgbToArgb},
    {TF_RGB_888, TF_RGB_565, convertRow<3, readRgb888, 2, write565>},
    {TF_RGB_888, TF_RGB_555, convertRow<3, readRgb888, 2, write555>},
    {TF_ARGB_8888, TF_RGB_888, kArgbToRgb},
    {TF_ARGB_8888, TF_ARGB_8888, copyRow<4>},
    {TF_ARGB_8888, TF_ARGB_4444, kArgbTo4444},
    {TF_ARGB_8888, TF_ARGB_1555, kArgbTo1555},
    {TF_XRGB_8888, TF_RGB_888, kArgbToRgb},
    {TF_XRGB_8888, TF_ARGB_8888, copyRow<4>},
    {TF_XRGB_8888, TF_ARGB_4444, kArgbTo4444},
    {TF_XRGB_8888, TF_ARGB_1555, kArgbTo1555},
    {TF_RGB_565, TF_RGB_888, convertRow<2, read565, 3, writeRgb888>},
    {TF_RGB_565, TF_ARGB_8888, k565ToArgb},
    {TF_RGB_565, TF_XRGB_8888, k565ToArgb},
    {TF_RGB_565, TF_RGB_565, copyRow<2>},
    // 16-bit files load as RGB 555, which the device stores as RGB 565.
    {TF_RGB_555, TF_RGB_565, rgb555To565},
    {TF_A_8, TF_ARGB_8888, convertRow<1, readAlpha, 4, writeArgb8888>},
    {TF_A_8, TF_ARGB_4444, convertRow<1, readAlpha, 2, writeAlpha4444>},
    {TF_A_8, TF_L_8, copyRow<1>},
    {TF_A_8, TF_P_8, copyRow<1>},
    {TF_L_8, TF_ARGB_8888, convertRow<1, readLum, 4, writeArgb8888>},
    {TF_L_8, TF_RGB_565, convertRow<1, readLum, 2, write565>},
    {TF_L_8, TF_A_8, copyRow<1>},
    {TF_L_8, TF_P_8, copyRow<1>},
};

}  // namespace

const ConversionPair* findRowConversion(TextureFormat from, TextureFormat to) { return findPair(kRowPairs, from, to); }

}  // namespace quor::tal2::rend
