/*
 * Translates texture formats between engine and device through one fixed table, and settles which
 * supported device format stands in for each engine format. The table lookups keep no state and
 * ignore what the device can do. TextureFormatMapping starts from a list of supported formats
 * instead: its constructor runs a fallback rule per engine format, and map afterwards only reads
 * the stored answers. A rule tries candidates in order of preference and stores the first one
 * found in the supported list.
 */
#include "rend/dx8/DX8TextureFormats.h"

#include <algorithm>
#include <iterator>

namespace quor::tal2::rend {

namespace {

struct FixedRow {
    TextureFormat format;
    const char* desc;
    D3DFORMAT native;
};

// Searched by either the engine or the native column, so both have to stay free of duplicates: the
// first match wins. The depth rows carry the same text that getFormatDesc gives for a missing row,
// yet they still convert in both directions.
constexpr FixedRow kFixed[] = {
    {TF_RGB_888, "TF_RGB_888", D3DFMT_R8G8B8},
    {TF_ARGB_8888, "TF_ARGB_8888", D3DFMT_A8R8G8B8},
    {TF_XRGB_8888, "TF_XRGB_8888", D3DFMT_X8R8G8B8},
    {TF_ARGB_4444, "TF_ARGB_4444", D3DFMT_A4R4G4B4},
    {TF_ARGB_1555, "TF_ARGB_1555", D3DFMT_A1R5G5B5},
    {TF_RGB_565, "TF_RGB_565", D3DFMT_R5G6B5},
    {TF_RGB_555, "TF_RGB_555", D3DFMT_X1R5G5B5},
    {TF_A_8, "TF_A_8", D3DFMT_A8},
    {TF_L_8, "TF_L_8", D3DFMT_L8},
    {TF_P_8, "TF_P_8", D3DFMT_P8},
    {TF_S3TC1, "TF_S3TC1", D3DFMT_DXT1},
    {TF_S3TC2, "TF_S3TC2", D3DFMT_DXT2},
    {TF_S3TC3, "TF_S3TC3", D3DFMT_DXT3},
    {TF_S3TC4, "TF_S3TC4", D3DFMT_DXT4},
    {TF_S3TC5, "TF_S3TC5", D3DFMT_DXT5},
    {TF_D24S8, "TF_NOT_SUPPORTED", D3DFMT_D24S8},
    {TF_D16, "TF_NOT_SUPPORTED", D3DFMT_D16},
    {TF_D32, "TF_NOT_SUPPORTED", D3DFMT_D32},
};

const FixedRow* rowOf(TextureFormat format) {
    auto found =
        std::find_if(std::begin(kFixed), std::end(kFixed), [&](const FixedRow& r) { return r.format == format; });
    // Iterators over a plain array are pointers, so the match can be returned as it is; it points
    // into static storage and stays valid.
    return found == std::end(kFixed) ? nullptr : found;
}

}  // namespace

D3DFORMAT getNativeFormatFromEngineFormat(TextureFormat format) {
    const FixedRow* row = rowOf(format);
    return row ? row->native : D3DFMT_UNKNOWN;
}

TextureFormat getEngineFormatFromNativeFormat(D3DFORMAT format) {
    auto found =
        std::find_if(std::begin(kFixed), std::end(kFixed), [&](const FixedRow& r) { return r.native == format; });
    return found == std::end(kFixed) || format == D3DFMT_UNKNOWN ? TF_NONE : found->format;
}

const char* getFormatDesc(TextureFormat format) {
    const FixedRow* row = rowOf(format);
    return row ? row->desc : "TF_NOT_SUPPORTED";
}

const std::vector<D3DFORMAT>& probedTextureFormats() {
    static const std::vector<D3DFORMAT> probed{D3DFMT_A8R8G8B8, D3DFMT_X8R8G8B8, D3DFMT_R5G6B5, D3DFMT_A1R5G5B5,
        D3DFMT_A4R4G4B4, D3DFMT_DXT1, D3DFMT_DXT3, D3DFMT_DXT5};
    return probed;
}

TextureFormatMapping::TextureFormatMapping(std::vector<D3DFORMAT> supported, bool sixteenBit, bool compressed)
    : mSupported(std::move(supported)) {
    for (unsigned int f = TF_RGB_888; f <= TF_S3TC5; ++f)
        if (f != 11)
            determine(TextureFormat(f), sixteenBit, compressed);
}

D3DFORMAT TextureFormatMapping::map(TextureFormat format) const {
    // The cast turns a negative value into a large one, so a single comparison keeps every
    // out-of-range format from indexing past mMapped.
    return unsigned(format) < kFormats ? mMapped[format] : D3DFMT_UNKNOWN;
}

bool TextureFormatMapping::isSupported(D3DFORMAT format) const {
    return std::find(mSupported.begin(), mSupported.end(), format) != mSupported.end();
}

bool TextureFormatMapping::mapFirst(TextureFormat format, std::initializer_list<D3DFORMAT> candidates) {
    // mMapped starts zeroed, and zero is D3DFMT_UNKNOWN, so that value marks an entry still open.
    if (mMapped[format] != D3DFMT_UNKNOWN)
        return true;
    // The order of candidates decides, not the order of the supported list.
    for (D3DFORMAT candidate : candidates)
        if (isSupported(candidate)) {
            mMapped[format] = candidate;
            return true;
        }
    return false;
}

// The || chains are used for their short circuit: steps run from left to right until one stores a
// mapping, and the final result is dropped. If all fail, the entry stays D3DFMT_UNKNOWN. For
// example, TF_ARGB_8888 with sixteenBit set skips argb32 and takes D3DFMT_A4R4G4B4 from argb16 if
// that is supported.
void TextureFormatMapping::determine(TextureFormat f, bool sixteenBit, bool compressed) {
    // Each step runs only while nothing is mapped (mapFirst answers true at once then); the 32-bit steps
    // are left out when 16-bit textures are asked for.
    const bool wide = !sixteenBit;
    const auto rgb32 = [&] { return wide && mapFirst(f, {D3DFMT_R8G8B8}); };
    const auto argb32 = [&] { return wide && mapFirst(f, {D3DFMT_A8R8G8B8}); };
    const auto xrgb32 = [&] { return wide && mapFirst(f, {D3DFMT_X8R8G8B8}); };
    const auto rgb16 = [&] { return mapFirst(f, {D3DFMT_R5G6B5, D3DFMT_X1R5G5B5}); };
    const auto argb16 = [&] { return mapFirst(f, {D3DFMT_A4R4G4B4, D3DFMT_A1R5G5B5}); };
    // Not held back by sixteenBit; for the S3TC formats, s3tc puts the compressed switch in front
    // of it.
    const auto itself = [&] { return mapFirst(f, {getNativeFormatFromEngineFormat(f)}); };
    const auto s3tc = [&] { return compressed && itself(); };
    switch (f) {
    case TF_RGB_888:
        // D3DFMT_R8G8B8 is not among the probed formats, so a supported list drawn from those gets
        // D3DFMT_A8R8G8B8 here, or D3DFMT_R5G6B5 with sixteenBit.
        rgb32() || argb32() || rgb16();
        break;
    case TF_ARGB_8888:
        argb32() || argb16() || rgb32() || rgb16();
        break;
    case TF_XRGB_8888:
        xrgb32() || argb32() || argb16() || rgb32() || rgb16();
        break;
    case TF_ARGB_4444:
        argb16() || rgb16();
        break;
    case TF_RGB_565:
        rgb16();
        break;
    case TF_ARGB_1555:
        // Its own format has to come first, since argb16 would prefer D3DFMT_A4R4G4B4 where both
        // are supported.
        itself() || argb16() || rgb16();
        break;
    case TF_RGB_555:
        itself() || rgb16();
        break;
    case TF_A_8:
        // The fallbacks all have an alpha channel; without one of them the format stays unmapped.
        itself() || argb32() || argb16();
        break;
    case TF_L_8:
        itself() || argb32() || rgb16();
        break;
    case TF_P_8:
    case TF_S3TC1:
    case TF_S3TC2:
    case TF_S3TC4:
        (f == TF_P_8 ? itself() : s3tc()) || rgb32() || argb32() || rgb16();
        break;
    case TF_S3TC3:
    case TF_S3TC5:
        // Formats with alpha come before those without, unlike the chain above, which never tries
        // argb16.
        s3tc() || argb32() || argb16() || rgb32() || rgb16();
        break;
    default:
        break;
    }
}

}  // namespace quor::tal2::rend
