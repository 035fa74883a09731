/*
 * Converts single rows of texels between uncompressed formats, chosen by looking up a source and
 * destination pair in a table. Most conversions are a reader and a writer joined by a template,
 * passing each texel through 8-bit channels. The 24-bit to 32-bit paths have vector versions that
 * handle the front of a row and return how many texels they did; scalar code then finishes from
 * that texel.
 */
#include "rend/texture/RowConversions.h"

#include "platform/mac/CpuFeatures.h"
#include "rend/texture/Texels.h"

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <tmmintrin.h>
#endif
#include <iterator>

namespace quor::tal2::rend {

using namespace texels;

namespace {

// Uses memcpy, so source and destination rows must not overlap.
template <int Bytes>
void copyRow(const unsigned char* source, unsigned char* destination, int width) {
    std::memcpy(destination, source, std::size_t(width) * Bytes);
}

// Source readers: one texel as channels.
Argb readRgb888(const unsigned char* at) { return {255, at[0], at[1], at[2]}; }
Argb readArgb8888(const unsigned char* at) { return unpackArgb8888(load32(at)); }
// The low bits stay zero, so a full red of 31 reads as 248, not 255.
Argb read565(const unsigned char* at) { return unpack565(load16(at)); }
// An alpha-only texel becomes white with that alpha.
Argb readAlpha(const unsigned char* at) { return {at[0], 255, 255, 255}; }
// Luminance fills alpha too, so a black texel comes out fully transparent.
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

// Reader and writer are template arguments, so each pairing is its own function with the
// RowConversion signature and can go straight into the table. A width of 0 writes nothing.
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
        // Five-bit green 16 becomes 32 | 1 = 33, and 31 becomes 63, so full green stays full.
        const unsigned int g5 = (w >> 5) & 0x1F;
        store16(destination + 2 * x, std::uint16_t(((w >> 10) & 0x1F) << 11 | (g5 << 1 | g5 >> 4) << 5 | (w & 0x1F)));
    }
}

// The widest path (24-bit files to the device's 32-bit textures). A texel's three bytes read as a
// little-endian word give the ARGB word by swapping red and blue and setting alpha.
std::uint32_t rgbWordToArgb(std::uint32_t w) {
    // Bytes 11 22 33 (hex) arrive as 0x00332211 and leave as 0xFF112233. The top byte of w is
    // ignored.
    return 0xFF000000u | (w & 0xFFu) << 16 | (w & 0xFF00u) | (w >> 16 & 0xFFu);
}

#if defined(__SSE2__)
// Four texels a step: the 16 bytes loaded are shifted so that texel k's bytes start lane k, and the lanes are
// swapped as rgbWordToArgb does. A step reads four bytes past its texels, so the row's end goes texel by texel.
int rgbToArgbVector(const unsigned char* source, unsigned char* destination, int width) {
    const __m128i low3 = _mm_set1_epi32(0x00FFFFFF);
    const __m128i green = _mm_set1_epi32(0x0000FF00), red = _mm_set1_epi32(0x00FF0000), blue = _mm_set1_epi32(0xFF);
    const __m128i alpha = _mm_set1_epi32(int(0xFF000000u));
    // _mm_set_epi32 takes the highest lane first, so the -1 written last selects lane 0.
    const __m128i lane0 = _mm_set_epi32(0, 0, 0, -1), lane1 = _mm_set_epi32(0, 0, -1, 0);
    const __m128i lane2 = _mm_set_epi32(0, -1, 0, 0), lane3 = _mm_set_epi32(-1, 0, 0, 0);
    int x = 0;
    // Each step loads 16 bytes but uses 12. Six remaining texels are 18 bytes, enough for the
    // load; five would be 15, one byte short.
    for (; x + 6 <= width; x += 4, source += 12, destination += 16) {
        const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source));
        // Texel k starts at byte 3k and its lane at byte 4k, so shifting the register up by k
        // bytes lines it up. The mask then keeps that lane alone.
        __m128i lanes =
            _mm_or_si128(_mm_or_si128(_mm_and_si128(in, lane0), _mm_and_si128(_mm_slli_si128(in, 1), lane1)),
                _mm_or_si128(_mm_and_si128(_mm_slli_si128(in, 2), lane2), _mm_and_si128(_mm_slli_si128(in, 3), lane3)));
        lanes = _mm_and_si128(lanes, low3);
        const __m128i out = _mm_or_si128(_mm_or_si128(_mm_and_si128(lanes, green), alpha),
            _mm_or_si128(_mm_and_si128(_mm_slli_epi32(lanes, 16), red),
                _mm_and_si128(_mm_srli_epi32(lanes, 16), blue)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(destination), out);
    }
    return x;
}
#else
// Reports no texels done, which leaves the whole row to the caller's scalar loop.
int rgbToArgbVector(const unsigned char*, unsigned char*, int) { return 0; }
#endif

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The target attribute lets these functions use SSSE3 in a build that does not require it, so they
// may be called only after hasByteShuffles has said yes.
#define TARVOS_ROWS_SSSE3 1
// With byte shuffles, four texels a step either way; a step reads or writes four bytes past its texels, so the
// row's end goes texel by texel.
__attribute__((target("ssse3"))) int rgbToArgbShuffled(const unsigned char* source, unsigned char* destination,
    int width) {
    // An index with its top bit set yields a zero byte, leaving room for alpha to be OR'd in. Each
    // texel's bytes are reversed because the ARGB word lies in memory as blue, green, red, alpha.
    const __m128i spread = _mm_setr_epi8(2, 1, 0, -128, 5, 4, 3, -128, 8, 7, 6, -128, 11, 10, 9, -128);
    const __m128i alpha = _mm_set1_epi32(int(0xFF000000u));
    int x = 0;
    for (; x + 6 <= width; x += 4, source += 12, destination += 16) {
        const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(destination), _mm_or_si128(_mm_shuffle_epi8(in, spread), alpha));
    }
    return x;
}
__attribute__((target("ssse3"))) int argbToRgbShuffled(const unsigned char* source, unsigned char* destination,
    int width) {
    // Skips bytes 3, 7, 11 and 15, the alphas, and packs the other twelve together. The last four
    // output bytes become zero.
    const __m128i gather = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -128, -128, -128, -128);
    int x = 0;
    // Here the store is what runs over: it writes 16 bytes, 12 of them real. The four extra zeros
    // fall inside the row and are overwritten by the next step or by the scalar tail.
    for (; x + 6 <= width; x += 4, source += 16, destination += 12) {
        const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(destination), _mm_shuffle_epi8(in, gather));
    }
    return x;
}
#endif

void rgbToArgb(const unsigned char* source, unsigned char* destination, int width) {
#if defined(TARVOS_ROWS_SSSE3)
    const int done = tarvos::hasByteShuffles() ? rgbToArgbShuffled(source, destination, width)
                                               : rgbToArgbVector(source, destination, width);
#else
    const int done = rgbToArgbVector(source, destination, width);
#endif
    // With width 9 one vector step runs, since 4 + 6 exceeds 9, so done is 4 and the loop below
    // converts the last five texels.
    source += 3 * done;
    destination += 4 * done;
    for (int x = done; x < width; ++x, source += 3, destination += 4)
        store32(destination, rgbWordToArgb(unsigned(source[0]) | unsigned(source[1]) << 8 | unsigned(source[2]) << 16));
}

// The read-back path of every generated mipmap chain.
void argbToRgb(const unsigned char* source, unsigned char* destination, int width) {
    int x = 0;
#if defined(TARVOS_ROWS_SSSE3)
    if (tarvos::hasByteShuffles())
        x = argbToRgbShuffled(source, destination, width);
#endif
    // Without byte shuffles x is still 0 and this converts the whole row; otherwise it does only
    // the tail. Alpha is dropped.
    convertRow<4, readArgb8888, 3, writeRgb888>(source + 4 * x, destination + 3 * x, width - x);
}

constexpr RowConversion kRgbToArgb = rgbToArgb;
constexpr RowConversion kArgbToRgb = argbToRgb;
constexpr RowConversion kArgbTo4444 = convertRow<4, readArgb8888, 2, write4444>;
// Alpha shrinks to its top bit: 128 and above give 1, 127 and below give 0.
constexpr RowConversion kArgbTo1555 = convertRow<4, readArgb8888, 2, write1555>;
constexpr RowConversion k565ToArgb = convertRow<2, read565, 4, writeArgb8888>;

// Pairs are one-way, so each direction needs its own entry: RGB 555 converts to RGB 565, but not
// back. The first match wins, so a second entry for the same pair would not be reached.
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

// The result points into the static table, so the caller must not free it.
const ConversionPair* findRowConversion(TextureFormat from, TextureFormat to) { return findPair(kRowPairs, from, to); }

}  // namespace quor::tal2::rend
